/*
 * Draws each tile picture as a pure function of kind and pixel position and packs it into an
 * uncompressed 32-bit bitmap. TilePixelBlack tests each pixel in a fixed order: first the
 * two-pixel outline, then the division line, then diagonal hatching inside one part of the tile.
 * MakeTileBmp asks it about every pixel and writes black or white grey levels, bottom row first.
 */
#include "TilePicture.h"

#include "BmpHeaders.h"

namespace assetgen {
namespace {

constexpr int kLast = kTileSize - 1;
constexpr int kMid = 40;  // division lines are rows/columns 40 and 41
constexpr std::int32_t kPixelsPerMetre = 3780;

bool InOutline(int x, int y) {
    // With kLast at 81, the outline is columns and rows 0, 1, 80 and 81, two pixels on each side.
    return x <= 1 || x >= kLast - 1 || y <= 1 || y >= kLast - 1;
}

bool InDivision(int kind, int x, int y) {
    // Kind 5 splits along the anti-diagonal with a three-pixel band, x + y from 80 to 82. Kind 1
    // has only the horizontal line, and kinds 2 to 4 add the vertical one.
    if (kind == 5) return x + y >= 80 && x + y <= 82;
    const bool row = y == kMid || y == kMid + 1;
    const bool column = x == kMid || x == kMid + 1;
    return row || (kind >= 2 && column);
}

// Called only for pixels off the outline and the division, so each test picks one part.
bool InHatchedPart(int kind, int x, int y) {
    const bool upper = y < kMid;
    const bool left = x < kMid;
    switch (kind) {
        case 1:
            return upper;
        case 2:
            return upper != left;  // upper right, lower left
        case 3:
            return !(upper && left);  // all but upper left
        case 4:
            return !upper && left;  // lower left
        case 5:
            return x + y >= 83 && x + y <= 154;  // lower-right triangle, corner left clear
        default:
            return false;
    }
}

bool OnHatchLine(int kind, int x, int y) {
    // Hatch lines run diagonally on every fourth x + y. Kind 5 uses phase 2, so within its part (x
    // + y from 83) the first line is at x + y = 86.
    return (x + y) % 4 == (kind == 5 ? 2 : 1);
}

}  // namespace

bool TilePixelBlack(int kind, int x, int y) {
    if (InOutline(x, y) || InDivision(kind, x, y)) return true;
    return InHatchedPart(kind, x, y) && OnHatchLine(kind, x, y);
}

Bytes MakeTileBmp(int kind) {
    const std::uint32_t imageSize = RowStride(kTileSize, 32) * kTileSize;
    ByteWriter out;
    WriteFileHeader(out, imageSize);
    WriteInfoHeader(out, {.width = kTileSize,
                          .height = kTileSize,
                          .bitCount = 32,
                          .imageSize = imageSize,
                          .pixelsPerMetre = kPixelsPerMetre});
    for (int row = 0; row < kTileSize; ++row) {
        // Bitmap rows are stored bottom-up, so row 0 holds y = 81.
        const int y = kLast - row;
        for (int x = 0; x < kTileSize; ++x) {
            // Each pixel is four bytes (blue, green, red, then a zero), so a row is 328 bytes,
            // already a multiple of four.
            const std::uint32_t level = TilePixelBlack(kind, x, y) ? 0x00 : 0xFF;
            out.U8(level);
            out.U8(level);
            out.U8(level);
            out.U8(0);
        }
    }
    return out.Data();
}

}  // namespace assetgen
