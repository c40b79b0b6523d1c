/*
 * Runs the asset generator into a fresh temporary directory and compares each listed output, byte
 * for byte, with the committed copy.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "AssetFile.h"

namespace assettest {
namespace {

// Only these names are compared; any other file the generator writes goes unchecked.
const char* const kAssetNames[] = {
    "tile1.bmp",   "tile2.bmp",  "tile3.bmp",  "tile4.bmp",     "tile5.bmp", "tile.cur",
    "lumavik.ico", "icon32.img", "icon16.img", "icongroup.bin", "rules.bmp",
};

// The committed assets must be exactly what the generator writes today.
TEST(Generator, RegeneratesCommittedAssetsByteForByte) {
    // A missing font stops the test here, before the generator runs.
    ASSERT_TRUE(std::filesystem::exists(LUMAVIK_FONT_PATH)) << "font missing: " << LUMAVIK_FONT_PATH;
    const std::filesystem::path outDir = std::filesystem::temp_directory_path() /
                                         ("lumavik-assetgen-test-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(outDir);
    // The program and the directory are both quoted, so paths with spaces stay one argument each.
    const std::string command = std::string("\"") + LUMAVIK_ASSETGEN + "\" \"" + outDir.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const char* name : kAssetNames) {
        const Bytes generated = ReadFile(outDir / name);
        const Bytes committed = ReadAsset(name);
        // This is checked on its own so that a missing output reads as not generated, not only as
        // a size mismatch.
        EXPECT_FALSE(generated.empty()) << name << " not generated";
        EXPECT_TRUE(generated == committed)
            << name << " differs from assets/ (" << generated.size() << " vs " << committed.size()
            << " bytes); regenerate them with scripts/assets.sh";
    }
    // This is reached only when the generator exited with 0, because a failed ASSERT above returns
    // and leaves the directory behind.
    std::filesystem::remove_all(outDir);
}

}  // namespace
}  // namespace assettest
