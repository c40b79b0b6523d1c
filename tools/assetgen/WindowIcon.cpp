/*
 * Builds a 16-colour icon in two sizes, 32x32 and 16x16. It comes out both as a standalone .ico
 * and as the group directory an executable's icon resource needs. Each image is a character
 * drawing whose letters pick entries of one fixed palette. MakeIconImage encodes one image, and
 * MakeIconFile puts a directory with file offsets in front of both images. MakeIconGroup writes
 * the matching entries keyed by resource id. Both directories record ImageBytes as each image's
 * length, so it must equal what MakeIconImage writes.
 */
#include "WindowIcon.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "BmpHeaders.h"
#include "app/resource.h"

namespace assetgen {
namespace {

constexpr std::uint32_t kPaletteEntries = 16;

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr std::array<Rgb, kPaletteEntries> kPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {128, 128, 128},
    {192, 192, 192},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Rows are listed top first, and each string must hold exactly N letters, one per pixel. Every
// letter must be one that PaletteIndex knows.
constexpr std::array<std::string_view, 32> kLarge = {
    "........KKKKKKKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYYYKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYYKKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYYYKKD...............",  //
    "........KYYYYYYKD...............",  //
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",  //
    "KYKYKYKYKYKYKYKYKYKYKYKYKYKYKYKY",  //
    "KYYYKYYYKYYYKYYYKYYYKYYYKYYYKYYY",  //
    "KYYYYYYYYYYYYYYYKYYYYYYYKYYYYYYY",  //
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",  //
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",  //
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",  //
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",  //
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",  //
    "DDDDDDDDKOOOOOOKDDDDDDDDDDDDDDDD",  //
    "........KYYYYYKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYKKKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYYYKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYYKKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYYYKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYKKKKD...............",  //
    "........KYYYYYYKD...............",  //
    "........KYYYYYKKD...............",  //
    "........KYYYYYYKD...............",  //
};

constexpr std::array<std::string_view, 16> kSmall = {
    "...KKKKKD.......",  //
    "...KYYYKD.......",  //
    "...KYKKKD.......",  //
    "...KYYYKD.......",  //
    "KKKKKKKKKKKKKKKK",  //
    "KYKYKYKYKYKYKYKY",  //
    "KYKYYYKYYYKYYYKY",  //
    "KYYYYYYYYYYYYYYY",  //
    "KKKKKKKKKKKKKKKK",  //
    "DDDKYYYKDDDDDDDD",  //
    "...KYKKKD.......",  //
    "...KYYYKD.......",  //
    "...KYYKKD.......",  //
    "...KYYYKD.......",  //
    "...KYKKKD.......",  //
    "...KYYYKD.......",  //
};

// K is black, O is index 3, D is grey, '.' is light grey and Y is yellow. Any other letter throws,
// which stops generation instead of writing a wrong pixel.
std::uint32_t PaletteIndex(char letter) {
    switch (letter) {
        case 'K':
            return 0;
        case 'O':
            return 3;
        case 'D':
            return 7;
        case '.':
            return 8;
        case 'Y':
            return 11;
        default:
            throw std::logic_error("unknown icon letter");
    }
}

std::uint32_t ColourBytes(int size) {
    return RowStride(size, 4) * size;
}
std::uint32_t MaskBytes(int size) {
    return RowStride(size, 1) * size;
}
// Counts the header, the 16 four-byte palette entries, the colour bits and the mask, in the order
// MakeIconImage writes them.
std::uint32_t ImageBytes(int size) {
    return kInfoHeaderSize + kPaletteEntries * 4 + ColourBytes(size) + MaskBytes(size);
}

template <std::size_t N>
void WriteColourBits(ByteWriter& out, const std::array<std::string_view, N>& drawing) {
    // Starts from the bottom drawing row because the bitmap is bottom-up. Two pixels share a byte
    // with the left one in the high nibble, so a 32-pixel row becomes 16 bytes.
    for (int y = static_cast<int>(N) - 1; y >= 0; --y) {
        for (std::size_t x = 0; x < N; x += 2) {
            out.U8(PaletteIndex(drawing[y][x]) << 4 | PaletteIndex(drawing[y][x + 1]));
        }
    }
}

void WriteDirectoryEntry(ByteWriter& out, int size, std::uint32_t offset) {
    out.U8(size);
    out.U8(size);
    out.U8(kPaletteEntries);
    out.U8(0);
    // Planes and bit count stay zero in the file directory, while the group entry sets them to 1
    // and 4.
    out.U16(0);
    out.U16(0);
    out.U32(ImageBytes(size));
    out.U32(offset);
}

void WriteGroupEntry(ByteWriter& out, int size, std::uint16_t resourceId) {
    out.U8(size);
    out.U8(size);
    out.U8(kPaletteEntries);
    out.U8(0);
    out.U16(1);
    out.U16(4);
    out.U32(ImageBytes(size));
    // A 16-bit resource id replaces the file entry's 32-bit offset, so a group entry is 14 bytes
    // instead of 16.
    out.U16(resourceId);
}

}  // namespace

Bytes MakeIconImage(int size) {
    if (size != 32 && size != 16) throw std::invalid_argument("icon size must be 32 or 16");
    ByteWriter out;
    WriteInfoHeader(
        out,
        {.width = size, .height = 2 * size, .bitCount = 4, .imageSize = ColourBytes(size) + MaskBytes(size)});
    for (const Rgb& colour : kPalette) {
        out.U8(colour.b);
        out.U8(colour.g);
        out.U8(colour.r);
        out.U8(0);
    }
    if (size == 32) {
        WriteColourBits(out, kLarge);
    } else {
        WriteColourBits(out, kSmall);
    }
    out.Zeros(MaskBytes(size));  // fully opaque
    return out.Data();
}

Bytes MakeIconFile() {
    // A 6-byte header plus two 16-byte entries puts the first image at offset 38. The second image
    // follows at 38 + ImageBytes(32).
    constexpr std::uint32_t kDirectoryBytes = 6 + 2 * 16;
    ByteWriter out;
    // Reserved zero, type 1 for an icon, then an image count of 2.
    out.U16(0);
    out.U16(1);
    out.U16(2);
    WriteDirectoryEntry(out, 32, kDirectoryBytes);
    WriteDirectoryEntry(out, 16, kDirectoryBytes + ImageBytes(32));
    out.Append(MakeIconImage(32));
    out.Append(MakeIconImage(16));
    return out.Data();
}

Bytes MakeIconGroup() {
    ByteWriter out;
    out.U16(0);
    out.U16(1);
    out.U16(2);
    WriteGroupEntry(out, 32, IDI_IMAGE32);
    WriteGroupEntry(out, 16, IDI_IMAGE16);
    out.Zeros(2);  // pads the directory to a DWORD boundary
    return out.Data();
}

}  // namespace assetgen
