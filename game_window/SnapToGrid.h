// Lands a tile on a grid point of the board when its top-left corner lies closer than the radius.
// All 36 points are visited in row order, the tile's position read anew for each, so a radius
// above the pitch can chain moves; with the radius the handlers pass, at most one move happens.
#pragma once

#include "runtime/Math.h"
#include "runtime/Types.h"

template <class Tile>
void SnapTileToGrid(Tile& tile, const runtime::Integer& radius) {
    using runtime::Integer;
    for (Integer i = 0; i <= 5; i += 1) {
        for (Integer j = 0; j <= 5; j += 1) {
            const double left = tile.Left();
            const double top = tile.Top();
            const Integer x = 200 + 82 * j;
            const Integer y = 120 + 82 * i;
            const double dy = y.ToDouble() - top;
            const double dx = x.ToDouble() - left;
            const double distance = runtime::Sqr(runtime::CheckFinite(dy * dy + dx * dx));
            if (distance < radius.ToDouble()) tile.Move(x.ToSingle(), y.ToSingle());
        }
    }
}
