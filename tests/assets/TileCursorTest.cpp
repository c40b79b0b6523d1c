/*
 * Checks tile.cur, a 32 by 32 one-bit cursor with its hotspot at (5, 0). DirectoryAndHeader
 * compares every directory and header field, and the two-colour palette, with a table of expected
 * values. MasksMatchDrawing then compares the XOR and AND masks, pixel by pixel, with the hand
 * drawn in kHand.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "AssetFile.h"

namespace assettest {
namespace {

// The image starts after the 6-byte directory header and the single 16-byte entry: 22.
constexpr std::size_t kImage = 22;
// The XOR mask follows the 40-byte header and the two 4-byte palette entries: 70.
constexpr std::size_t kXorMask = kImage + 40 + 8;
// The AND mask follows the 128-byte XOR mask (32 rows of 4 bytes); 198 + 128 = 326, the file size.
constexpr std::size_t kAndMask = kXorMask + 128;

// B black, W white, . transparent; everything outside this drawing is transparent.
constexpr std::array<std::string_view, 22> kHand = {
    ".....BB..........", "....BWWB.........", "....BWWB.........", "....BWWB.........", "....BWWB.........",
    "....BWWBBB.......", "....BWWBWWBBB....", "....BWWBWWBWWBB..", "....BWWBWWBWWBWB.", "BBB.BWWBWWBWWBWWB",
    "BWWBBWWWWWWWWBWWB", "BWWWBWWWWWWWWWWWB", ".BWWBWWWWWWWWWWWB", "..BWBWWWWWWWWWWWB", "..BWWWWWWWWWWWWWB",
    "...BWWWWWWWWWWWWB", "...BWWWWWWWWWWWB.", "....BWWWWWWWWWWB.", "....BWWWWWWWWWWB.", ".....BWWWWWWWWB..",
    ".....BWWWWWWWWB..", ".....BBBBBBBBBB..",
};

char HandAt(int x, int y) {
    // Anything beyond the drawing's 22 rows or 17 columns is transparent.
    if (y < static_cast<int>(kHand.size()) && x < static_cast<int>(kHand[y].size())) return kHand[y][x];
    return '.';
}

// Mask bit of pixel (x, y) from the top; rows are stored bottom first, MSB leftmost.
bool MaskBit(const Bytes& cur, std::size_t mask, int x, int y) {
    // Each row is 4 bytes, and row y from the top is stored row 31 - y; for example, (9, 0) reads
    // byte mask + 124 + 1, bit 6.
    const std::uint8_t byte = cur[mask + static_cast<std::size_t>(31 - y) * 4 + x / 8];
    return (byte >> (7 - x % 8)) & 1;
}

TEST(TileCursor, DirectoryAndHeader) {
    const Bytes cur = ReadAsset("tile.cur");
    ASSERT_EQ(cur.size(), 326u);
    struct Field {
        std::size_t offset, width;
        std::uint32_t value;
        const char* name;
    };
    // A height of 64 covers both masks stacked, while image size 128 counts one mask; bytes 304 =
    // 40 + 8 + 128 + 128.
    constexpr Field kFields[] = {
        {0, 2, 0, "reserved"},      {2, 2, 2, "type cursor"},     {4, 2, 1, "count"},
        {6, 1, 32, "width"},        {7, 1, 32, "height"},         {8, 1, 0, "colour count"},
        {9, 1, 0, "reserved"},      {10, 2, 5, "hotspot x"},      {12, 2, 0, "hotspot y"},
        {14, 4, 304, "bytes"},      {18, 4, 22, "offset"},        {22, 4, 40, "header size"},
        {26, 4, 32, "image width"}, {30, 4, 64, "image height"},  {34, 2, 1, "planes"},
        {36, 2, 1, "bit count"},    {38, 4, 0, "compression"},    {42, 4, 128, "image size"},
        {46, 4, 0, "x resolution"}, {50, 4, 0, "y resolution"},   {54, 4, 0, "colours used"},
        {58, 4, 0, "important"},    {62, 4, 0x00000000, "black"}, {66, 4, 0x00FFFFFF, "white"},
    };
    for (const Field& f : kFields) {
        // Each field is read at its own width, and single-byte fields are taken as they are.
        const std::uint32_t value = f.width == 1   ? cur[f.offset]
                                    : f.width == 2 ? Le16(cur, f.offset)
                                                   : Le32(cur, f.offset);
        EXPECT_EQ(value, f.value) << f.name << " at " << f.offset;
    }
}

TEST(TileCursor, MasksMatchDrawing) {
    const Bytes cur = ReadAsset("tile.cur");
    ASSERT_EQ(cur.size(), 326u);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char pixel = HandAt(x, y);
            const bool andBit = MaskBit(cur, kAndMask, x, y);
            const bool xorBit = MaskBit(cur, kXorMask, x, y);
            // Both bits set would invert the screen under the pixel, and no pixel of the drawing
            // asks for that.
            EXPECT_FALSE(andBit && xorBit) << "(" << x << "," << y << ")";
            // An AND bit of 1 leaves the screen showing; with AND 0, XOR 0 gives black and XOR 1
            // gives white.
            EXPECT_EQ(andBit, pixel == '.') << "AND (" << x << "," << y << ")";
            EXPECT_EQ(xorBit, pixel == 'W') << "XOR (" << x << "," << y << ")";
        }
    }
}

}  // namespace
}  // namespace assettest
