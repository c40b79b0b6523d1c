#include "TileCursor.h"

#include <array>
#include <string_view>

#include "BmpHeaders.h"

namespace assetgen {
namespace {

constexpr int kSize = 32;
constexpr int kHotspotX = 5;
constexpr int kHotspotY = 0;
constexpr std::uint32_t kMaskBytes = kSize * kSize / 8;
constexpr std::uint32_t kImageBytes = kInfoHeaderSize + 2 * 4 + 2 * kMaskBytes;
constexpr std::uint32_t kImageOffset = 6 + 16;

// B black, W white, anything else transparent; rows and columns not listed are transparent.
constexpr std::array<std::string_view, 22> kShape = {
    ".....BB..........",  //
    "....BWWB.........",  //
    "....BWWB.........",  //
    "....BWWB.........",  //
    "....BWWB.........",  //
    "....BWWBBB.......",  //
    "....BWWBWWBBB....",  //
    "....BWWBWWBWWBB..",  //
    "....BWWBWWBWWBWB.",  //
    "BBB.BWWBWWBWWBWWB",  //
    "BWWBBWWWWWWWWBWWB",  //
    "BWWWBWWWWWWWWWWWB",  //
    ".BWWBWWWWWWWWWWWB",  //
    "..BWBWWWWWWWWWWWB",  //
    "..BWWWWWWWWWWWWWB",  //
    "...BWWWWWWWWWWWWB",  //
    "...BWWWWWWWWWWWB.",  //
    "....BWWWWWWWWWWB.",  //
    "....BWWWWWWWWWWB.",  //
    ".....BWWWWWWWWB..",  //
    ".....BWWWWWWWWB..",  //
    ".....BBBBBBBBBB..",  //
};

char ShapeAt(int x, int y) {
    if (y >= static_cast<int>(kShape.size()) || x >= static_cast<int>(kShape[y].size())) return '.';
    return kShape[y][x];
}

// One bit per pixel, MSB leftmost, bottom row first; `set` picks the pixels whose bit is 1.
template <typename Pred>
void WriteMask(ByteWriter& out, Pred set) {
    for (int y = kSize - 1; y >= 0; --y) {
        for (int byte = 0; byte < kSize / 8; ++byte) {
            std::uint32_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (set(ShapeAt(byte * 8 + bit, y))) bits |= 0x80u >> bit;
            }
            out.U8(bits);
        }
    }
}

}  // namespace

Bytes MakeTileCursor() {
    ByteWriter out;
    out.U16(0);
    out.U16(2);
    out.U16(1);
    out.U8(kSize);
    out.U8(kSize);
    out.U8(0);
    out.U8(0);
    out.U16(kHotspotX);
    out.U16(kHotspotY);
    out.U32(kImageBytes);
    out.U32(kImageOffset);

    // Height counts the colour and transparency masks stacked; the size field names one mask.
    WriteInfoHeader(out, {.width = kSize, .height = 2 * kSize, .bitCount = 1, .imageSize = kMaskBytes});
    out.U32(0x00000000);
    out.U32(0x00FFFFFF);
    WriteMask(out, [](char c) { return c == 'W'; });
    WriteMask(out, [](char c) { return c != 'B' && c != 'W'; });
    return out.Data();
}

}  // namespace assetgen
