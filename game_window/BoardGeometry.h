// Where the board and the tray lie in the window, in pixels. The board's numbers are 16-bit
// Integers because the handlers compute with them, overflow test included.
#pragma once

#include "runtime/Types.h"

namespace lumavik {

inline constexpr int kTileSize = 82;

struct BoardGeometry {
    static constexpr runtime::Integer kOriginX = 200;
    static constexpr runtime::Integer kOriginY = 120;
    static constexpr runtime::Integer kPitch = kTileSize;
    static constexpr runtime::Integer kCells = 5;
    static constexpr runtime::Integer kLineLength = 410;
    // Below the pitch, so a released tile lands on one grid point at the most.
    static constexpr runtime::Integer kSnapRadius = 20;
};
static_assert(BoardGeometry::kLineLength == BoardGeometry::kCells * BoardGeometry::kPitch);

// One stack per kind, copies on top of each other.
struct TrayHome {
    static constexpr int kLeft = 22;
    static constexpr int kTops[] = {14, 118, 224, 328, 434};

    static constexpr int Top(int kind) { return kTops[kind - 1]; }
};

}  // namespace lumavik
