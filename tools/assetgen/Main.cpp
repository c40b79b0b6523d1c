/*
 * Writes every generated asset into the directory given on the command line: the tile bitmaps, the
 * cursor, the icon files and the rules picture. The rules picture is rendered from the font at
 * LUMAVIK_FONT_PATH. Any std::exception ends the run with a message and exit code 1, and a wrong
 * argument count gives exit code 2.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ByteWriter.h"
#include "FontFace.h"
#include "RulesPicture.h"
#include "TileCursor.h"
#include "TilePicture.h"
#include "WindowIcon.h"

namespace {

constexpr int kFontFaceIndex = 0;
constexpr const char* kFontFamily = "AR PL UMing CN";

void WriteAll(const std::filesystem::path& outDir) {
    using namespace assetgen;
    // Missing parent directories are created too, and an existing directory is not an error.
    std::filesystem::create_directories(outDir);
    // Tile kinds are numbered from 1, so the files run from tile1.bmp to the last kind's file.
    for (int kind = 1; kind <= kTileKinds; ++kind) {
        WriteFile(outDir / ("tile" + std::to_string(kind) + ".bmp"), MakeTileBmp(kind));
    }
    WriteFile(outDir / "tile.cur", MakeTileCursor());
    WriteFile(outDir / "lumavik.ico", MakeIconFile());
    WriteFile(outDir / "icon32.img", MakeIconImage(32));
    WriteFile(outDir / "icon16.img", MakeIconImage(16));
    WriteFile(outDir / "icongroup.bin", MakeIconGroup());

    // The font is opened only after the other files are written, so a font failure still leaves
    // them in place.
    const FontFace font(LUMAVIK_FONT_PATH, kFontFaceIndex);
    // A .ttc holds several faces; the simplified-Chinese one must be the one opened.
    if (font.FamilyName() != kFontFamily) {
        throw std::runtime_error("face " + std::to_string(kFontFaceIndex) + " of " + LUMAVIK_FONT_PATH +
                                 " is '" + font.FamilyName() + "', expected '" + kFontFamily + "'");
    }
    WriteFile(outDir / "rules.bmp", MakeRulesBmp(font));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lumavik-assetgen OUTDIR\n";
        // Exit code 2 tells a usage error apart from a failed generation, which returns 1.
        return 2;
    }
    try {
        WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "lumavik-assetgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
