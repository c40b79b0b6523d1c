#pragma once

#include "ByteWriter.h"

namespace assetgen {

constexpr int kTileKinds = 5;
constexpr int kTileSize = 82;

// Whether pixel (x, y), y from the top, of tile kind 1..5 is black; every other pixel is white.
bool TilePixelBlack(int kind, int x, int y);

// 32-bpp bottom-up .bmp of one tile kind.
Bytes MakeTileBmp(int kind);

}  // namespace assetgen
