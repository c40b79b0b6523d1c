#pragma once

#include "ByteWriter.h"

namespace assetgen {

// 32x32 monochrome .cur: a pointing hand, hotspot on the fingertip.
Bytes MakeTileCursor();

}  // namespace assetgen
