/*
 * Checks lumavik.ico, its two 4-bit images and the icon group directory icongroup.bin. The
 * expected pixels are drawn as letters, one per pixel, which IndexOf maps to palette indices. The
 * .ico is read whole, and each image is cut out by the offset and length in kImages. The
 * parameterised tests pick that entry by size, and the separate files icon32.img and icon16.img
 * must equal those slices.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "AssetFile.h"

namespace assettest {
namespace {

// Each letter is one pixel of the 32 px image; rows run from the top.
constexpr std::array<std::string_view, 32> kLarge = {
    "........KKKKKKKKD...............", "........KYYYYYYKD...............",
    "........KYYYYYKKD...............", "........KYYYYYYKD...............",
    "........KYYYYKKKD...............", "........KYYYYYYKD...............",
    "........KYYYYYKKD...............", "........KYYYYYYKD...............",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "KYKYKYKYKYKYKYKYKYKYKYKYKYKYKYKY",
    "KYYYKYYYKYYYKYYYKYYYKYYYKYYYKYYY", "KYYYYYYYYYYYYYYYKYYYYYYYKYYYYYYY",
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY", "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY", "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "DDDDDDDDKOOOOOOKDDDDDDDDDDDDDDDD",
    "........KYYYYYKKD...............", "........KYYYYYYKD...............",
    "........KYYYKKKKD...............", "........KYYYYYYKD...............",
    "........KYYYYYKKD...............", "........KYYYYYYKD...............",
    "........KYYYYKKKD...............", "........KYYYYYYKD...............",
    "........KYYYYYKKD...............", "........KYYYYYYKD...............",
    "........KYYYKKKKD...............", "........KYYYYYYKD...............",
    "........KYYYYYKKD...............", "........KYYYYYYKD...............",
};

constexpr std::array<std::string_view, 16> kSmall = {
    "...KKKKKD.......", "...KYYYKD.......", "...KYKKKD.......", "...KYYYKD.......",
    "KKKKKKKKKKKKKKKK", "KYKYKYKYKYKYKYKY", "KYKYYYKYYYKYYYKY", "KYYYYYYYYYYYYYYY",
    "KKKKKKKKKKKKKKKK", "DDDKYYYKDDDDDDDD", "...KYKKKD.......", "...KYYYKD.......",
    "...KYYKKD.......", "...KYYYKD.......", "...KYKKKD.......", "...KYYYKD.......",
};

// Standard 16-colour palette as R, G, B.
constexpr std::array<std::array<int, 3>, 16> kPalette = {{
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

// The letters map to indices into kPalette: K is 0, O 3, D 7, . 8 and Y 11.
int IndexOf(char letter) {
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
    }
    // Any other letter fails the test but lets it go on; the -1 matches no pixel.
    ADD_FAILURE() << "letter " << letter;
    return -1;
}

struct IconImage {
    int size;
    std::size_t offset;  // within the .ico
    std::size_t bytes;
    const char* file;
    const std::string_view* drawing;
};

// The 32 px image starts after the 6-byte header and two 16-byte entries (38); the 16 px one
// follows at 38 + 744 = 782 and ends at 1078, the file size.
const IconImage kImages[] = {
    {32, 38, 744, "icon32.img", kLarge.data()},
    {16, 782, 296, "icon16.img", kSmall.data()},
};

// Requires offset + count to be no larger than bytes.size().
Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                 bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

int ColourIndex(const Bytes& image, int size, int x, int y) {
    // Two pixels per byte give 16-byte rows for 32 px and 8-byte rows for 16 px, both already
    // multiples of four.
    const std::size_t rowBytes = static_cast<std::size_t>(size) / 2;
    // Skips the 40-byte header and 16 palette entries of 4 bytes, high nibble first; for example,
    // 32 px (3, 0) reads the low nibble of byte 104 + 31 * 16 + 1 = 601.
    const std::uint8_t byte = image[40 + 64 + static_cast<std::size_t>(size - 1 - y) * rowBytes + x / 2];
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

Bytes ReadIco() {
    Bytes ico = ReadAsset("lumavik.ico");
    // EXPECT is used because ASSERT cannot be used in a function that returns a value; each caller
    // asserts the size again before reading.
    EXPECT_EQ(ico.size(), 1078u);
    return ico;
}

TEST(WindowIcon, Directory) {
    const Bytes ico = ReadIco();
    ASSERT_EQ(ico.size(), 1078u);
    EXPECT_EQ(Le16(ico, 0), 0u);
    EXPECT_EQ(Le16(ico, 2), 1u);
    EXPECT_EQ(Le16(ico, 4), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const IconImage& image = kImages[i];
        // Directory entries are 16 bytes each, after the 6-byte header.
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(ico[entry], image.size);
        EXPECT_EQ(ico[entry + 1], image.size);
        // The colour count is 16, then reserved 0, and the .ico entries leave planes and bit count
        // at zero.
        EXPECT_EQ(ico[entry + 2], 16);
        EXPECT_EQ(ico[entry + 3], 0);
        EXPECT_EQ(Le16(ico, entry + 4), 0u);
        EXPECT_EQ(Le16(ico, entry + 6), 0u);
        EXPECT_EQ(Le32(ico, entry + 8), image.bytes);
        EXPECT_EQ(Le32(ico, entry + 12), image.offset);
    }
}

const IconImage& ImageOfSize(int size) {
    // Any size but 32 gives the 16 px entry.
    return size == 32 ? kImages[0] : kImages[1];
}

class WindowIconImageTest : public ::testing::TestWithParam<int> {};

TEST_P(WindowIconImageTest, HeaderAndPalette) {
    const IconImage& param = ImageOfSize(GetParam());
    const Bytes ico = ReadIco();
    ASSERT_EQ(ico.size(), 1078u);
    const Bytes image = Slice(ico, param.offset, param.bytes);
    EXPECT_EQ(Le32(image, 0), 40u);
    EXPECT_EQ(LeI32(image, 4), param.size);
    // The height is doubled, covering both the colour image and the AND mask.
    EXPECT_EQ(LeI32(image, 8), 2 * param.size);
    EXPECT_EQ(Le16(image, 12), 1u);
    EXPECT_EQ(Le16(image, 14), 4u);
    EXPECT_EQ(Le32(image, 16), 0u);
    // Image data is colour plus mask: 32 * 16 + 32 * 4 = 640 for 32 px, and 16 * 8 + 16 * 4 = 192
    // for 16 px.
    EXPECT_EQ(Le32(image, 20), param.size == 32 ? 640u : 192u);
    // Resolution, colours used and important colours are all zero.
    for (std::size_t at = 24; at < 40; at += 4) EXPECT_EQ(Le32(image, at), 0u) << "field at " << at;
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
        const std::size_t at = 40 + 4 * i;
        // Palette entries are stored blue, green, red, reserved.
        EXPECT_EQ(image[at], kPalette[i][2]) << "blue of " << i;
        EXPECT_EQ(image[at + 1], kPalette[i][1]) << "green of " << i;
        EXPECT_EQ(image[at + 2], kPalette[i][0]) << "red of " << i;
        EXPECT_EQ(image[at + 3], 0) << "reserved of " << i;
    }
}

TEST_P(WindowIconImageTest, PixelsMatchDrawingAndAreOpaque) {
    const IconImage& param = ImageOfSize(GetParam());
    const Bytes ico = ReadIco();
    ASSERT_EQ(ico.size(), 1078u);
    const Bytes image = Slice(ico, param.offset, param.bytes);
    for (int y = 0; y < param.size; ++y) {
        for (int x = 0; x < param.size; ++x) {
            EXPECT_EQ(ColourIndex(image, param.size, x, y), IndexOf(param.drawing[y][x]))
                << param.size << "px (" << x << "," << y << ")";
        }
    }
    // The AND mask starts after the header, the palette and size * size / 2 colour bytes; it must
    // be one 4-byte row per pixel row, all zero so that every pixel is opaque.
    const std::size_t mask = 40 + 64 + static_cast<std::size_t>(param.size) * param.size / 2;
    EXPECT_EQ(image.size() - mask, static_cast<std::size_t>(param.size) * 4);
    for (std::size_t at = mask; at < image.size(); ++at) EXPECT_EQ(image[at], 0) << "AND mask byte " << at;
}

TEST_P(WindowIconImageTest, ResourceFileEqualsIcoSlice) {
    const IconImage& param = ImageOfSize(GetParam());
    const Bytes ico = ReadIco();
    ASSERT_EQ(ico.size(), 1078u);
    // Each standalone image file must equal its slice of the .ico.
    EXPECT_EQ(ReadAsset(param.file), Slice(ico, param.offset, param.bytes));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowIconImageTest, ::testing::Values(32, 16));

TEST(WindowIcon, SmallImageHasNoOlive) {
    const Bytes ico = ReadIco();
    ASSERT_EQ(ico.size(), 1078u);
    // This is the same slice as the 16 px entry of kImages; index 3 is where IndexOf puts the
    // letter O.
    const Bytes image = Slice(ico, 782, 296);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            EXPECT_NE(ColourIndex(image, 16, x, y), 3) << "(" << x << "," << y << ")";
    }
}

TEST(WindowIcon, GroupDirectory) {
    // The group directory has a 6-byte header and 14-byte entries that end in a 16-bit id where
    // the .ico has a 32-bit offset.
    const Bytes group = ReadAsset("icongroup.bin");
    ASSERT_EQ(group.size(), 36u);
    EXPECT_EQ(Le16(group, 0), 0u);
    EXPECT_EQ(Le16(group, 2), 1u);
    EXPECT_EQ(Le16(group, 4), 2u);
    struct Entry {
        int size;
        std::uint32_t bytes;
        std::uint16_t id;
    };
    constexpr Entry kEntries[] = {{32, 744, 30001}, {16, 296, 30002}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t at = 6 + 14 * i;
        EXPECT_EQ(group[at], kEntries[i].size);
        EXPECT_EQ(group[at + 1], kEntries[i].size);
        EXPECT_EQ(group[at + 2], 16);
        EXPECT_EQ(group[at + 3], 0);
        // Unlike the .ico directory, the group entries fill in planes and bit count.
        EXPECT_EQ(Le16(group, at + 4), 1u) << "planes";
        EXPECT_EQ(Le16(group, at + 6), 4u) << "bit count";
        EXPECT_EQ(Le32(group, at + 8), kEntries[i].bytes);
        EXPECT_EQ(Le16(group, at + 12), kEntries[i].id);
    }
    // The last two bytes, past the second entry, are zero.
    EXPECT_EQ(Le16(group, 34), 0u);
}

}  // namespace
}  // namespace assettest
