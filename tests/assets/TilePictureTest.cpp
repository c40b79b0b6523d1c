/*
 * Checks the five 82 by 82 tile pictures, each a 32-bit bottom-up BMP, against ExpectedBlack. That
 * rule draws a two-pixel frame, then, for kinds 1 to 4, dividing lines and diagonal hatching in
 * chosen quarters, and for kind 5 a diagonal band with lines past it. The headers and every pixel
 * are checked per kind, and separate tests pin black counts, chosen edge pixels and kind 5's empty
 * corner.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "AssetFile.h"

namespace assettest {
namespace {

constexpr int kSize = 82;
constexpr std::size_t kPixelOffset = 54;

struct Rect {
    int x0, y0, x1, y1;
    bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The quarters exclude the frame at 0, 1, 80 and 81 and the dividing lines at 40 and 41.
constexpr Rect kUpperHalf{2, 2, 79, 39};
constexpr Rect kUpperLeft{2, 2, 39, 39};
constexpr Rect kUpperRight{42, 2, 79, 39};
constexpr Rect kLowerLeft{2, 42, 39, 79};
constexpr Rect kLowerRight{42, 42, 79, 79};

// The drawing rules written out part by part, as the tile designs list them.
bool ExpectedBlack(int kind, int x, int y) {
    if (x <= 1 || x >= 80 || y <= 1 || y >= 80) return true;
    const int sum = x + y;
    if (kind == 5) {
        // Kind 5 has no dividing lines: a three-pixel band where x + y is 80 to 82, then single
        // lines on every fourth diagonal from 86 to 154.
        if (sum >= 80 && sum <= 82) return true;
        return sum >= 83 && sum % 4 == 2 && sum <= 154;
    }
    // The horizontal division belongs to kinds 1 to 4, the vertical one only to kinds 2 to 4.
    if (y == 40 || y == 41) return true;
    if (kind >= 2 && (x == 40 || x == 41)) return true;
    // Hatch lines lie on diagonals where x + y leaves 1 when divided by 4; for example, (2, 3) has
    // sum 5 and is black in kind 1's upper half.
    if (sum % 4 != 1) return false;
    switch (kind) {
        case 1:
            return kUpperHalf.Contains(x, y);
        case 2:
            return kUpperRight.Contains(x, y) || kLowerLeft.Contains(x, y);
        case 3:
            return kUpperRight.Contains(x, y) || kLowerLeft.Contains(x, y) || kLowerRight.Contains(x, y);
        case 4:
            return kLowerLeft.Contains(x, y);
    }
    // Any other kind has no hatching inside the frame.
    return false;
}

Bytes ReadTile(int kind) {
    return ReadAsset("tile" + std::to_string(kind) + ".bmp");
}

// Pixel (x, y) counted from the top; the file stores the bottom row first.
std::size_t PixelOffset(int x, int y) {
    // Four bytes per pixel make 82 * 4 = 328 bytes per row, with no padding; (0, 0) is at 54 + 81
    // * 328 = 26622.
    return kPixelOffset + (static_cast<std::size_t>(kSize - 1 - y) * kSize + x) * 4;
}

bool IsBlack(const Bytes& bmp, int x, int y) {
    // Only the first byte is read; EveryPixelIsPureBlackOrWhiteAsDrawn already requires the three
    // colour bytes to be equal.
    return bmp[PixelOffset(x, y)] == 0;
}

class TilePictureTest : public ::testing::TestWithParam<int> {};

TEST_P(TilePictureTest, HeadersDescribeBottomUp32BitPicture) {
    const Bytes bmp = ReadTile(GetParam());
    // The file size is 54 + 82 * 82 * 4 = 26950.
    ASSERT_EQ(bmp.size(), 26950u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), 26950u);
    EXPECT_EQ(Le32(bmp, 6), 0u);  // both reserved words
    EXPECT_EQ(Le32(bmp, 10), 54u);
    EXPECT_EQ(Le32(bmp, 14), 40u);
    EXPECT_EQ(LeI32(bmp, 18), kSize);
    EXPECT_EQ(LeI32(bmp, 22), kSize);
    EXPECT_EQ(Le16(bmp, 26), 1u);
    EXPECT_EQ(Le16(bmp, 28), 32u);
    EXPECT_EQ(Le32(bmp, 30), 0u);
    EXPECT_EQ(Le32(bmp, 34), 26896u);
    // 3780 pixels per metre is about 96 dpi.
    EXPECT_EQ(LeI32(bmp, 38), 3780);
    EXPECT_EQ(LeI32(bmp, 42), 3780);
    EXPECT_EQ(Le32(bmp, 46), 0u);
    EXPECT_EQ(Le32(bmp, 50), 0u);
}

TEST_P(TilePictureTest, EveryPixelIsPureBlackOrWhiteAsDrawn) {
    const int kind = GetParam();
    const Bytes bmp = ReadTile(kind);
    ASSERT_EQ(bmp.size(), 26950u);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::size_t at = PixelOffset(x, y);
            const std::uint8_t level = ExpectedBlack(kind, x, y) ? 0 : 255;
            ASSERT_EQ(bmp[at], level) << "kind " << kind << " x " << x << " y " << y;
            ASSERT_EQ(bmp[at + 1], level) << "kind " << kind << " x " << x << " y " << y;
            ASSERT_EQ(bmp[at + 2], level) << "kind " << kind << " x " << x << " y " << y;
            // The fourth byte of every pixel is zero.
            ASSERT_EQ(bmp[at + 3], 0) << "kind " << kind << " x " << x << " y " << y;
        }
    }
}

// Range excludes its end, so the kinds run from 1 to 5.
INSTANTIATE_TEST_SUITE_P(Kinds, TilePictureTest, ::testing::Range(1, 6));

TEST(TilePicture, BlackPixelCounts) {
    constexpr std::array<int, 5> kExpected = {1538, 1672, 2034, 1310, 1574};
    for (int kind = 1; kind <= 5; ++kind) {
        const Bytes bmp = ReadTile(kind);
        ASSERT_EQ(bmp.size(), 26950u);
        int black = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) black += IsBlack(bmp, x, y);
        }
        // kExpected holds one count per kind, at index kind - 1.
        EXPECT_EQ(black, kExpected[kind - 1]) << "kind " << kind;
    }
}

TEST(TilePicture, EdgePixels) {
    struct Case {
        int kind, x, y;
        bool black;
    };
    constexpr Case kCases[] = {
        {3, 42, 43, true},  {5, 42, 43, false},  // hatch line inside LR quarter vs. kind 5's phase
        {3, 43, 43, false}, {5, 43, 43, true},   //
        {5, 79, 79, false},                      // corner beyond the last hatch line
        {5, 75, 79, true},  {5, 76, 78, true},  {5, 77, 77, true}, {5, 78, 76, true},
        {5, 79, 75, true},  {5, 78, 2, true},   {5, 79, 2, true},  {5, 77, 2, false},  // diagonal meets row 2
        {5, 2, 79, true},   {5, 3, 79, true},   {5, 4, 79, false},                     // and row 79
        {1, 40, 2, false},  {2, 40, 2, true},   // kind 1 has no vertical division
        {1, 2, 3, true},    {1, 2, 43, false},  // kind 1 hatches only its upper half
        {4, 2, 43, true},   {4, 42, 43, false}, {4, 42, 3, false},
    };
    for (const Case& c : kCases) {
        const Bytes bmp = ReadTile(c.kind);
        ASSERT_EQ(bmp.size(), 26950u);
        EXPECT_EQ(IsBlack(bmp, c.x, c.y), c.black) << "kind " << c.kind << " (" << c.x << "," << c.y << ")";
    }
}

TEST(TilePicture, KindFiveCornerBeyondLastHatchLineIsWhite) {
    const Bytes bmp = ReadTile(5);
    ASSERT_EQ(bmp.size(), 26950u);
    for (int y = 2; y <= 79; ++y) {
        for (int x = 2; x <= 79; ++x) {
            // 155 is one past the last hatch diagonal of kind 5, so everything from there to the
            // frame is white.
            if (x + y >= 155) {
                EXPECT_FALSE(IsBlack(bmp, x, y)) << "(" << x << "," << y << ")";
            }
        }
    }
}

}  // namespace
}  // namespace assettest
