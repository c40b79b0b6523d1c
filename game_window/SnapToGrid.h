// Lands a tile on a grid point of the board when its top-left corner lies closer than the radius.
// All 36 points are visited in row order, the tile's position read anew for each, so a radius
// above the pitch can chain moves; with the radius the handlers pass, at most one move happens.
#pragma once

#include <concepts>

#include "BoardGeometry.h"
#include "runtime/Math.h"
#include "runtime/Types.h"

namespace lumavik {

template <class T>
concept SnappableTile = requires(T& tile, runtime::Single at) {
    { tile.Left() } -> std::convertible_to<double>;
    { tile.Top() } -> std::convertible_to<double>;
    tile.Move(at, at);
};

template <SnappableTile Tile>
void SnapTileToGrid(Tile& tile, const runtime::Integer& radius) {
    using runtime::Integer;
    for (Integer i = 0; i <= BoardGeometry::kCells; i += 1) {
        for (Integer j = 0; j <= BoardGeometry::kCells; j += 1) {
            const double left = tile.Left();
            const double top = tile.Top();
            const Integer x = BoardGeometry::kOriginX + BoardGeometry::kPitch * j;
            const Integer y = BoardGeometry::kOriginY + BoardGeometry::kPitch * i;
            const double dy = y.ToDouble() - top;
            const double dx = x.ToDouble() - left;
            const double distance = runtime::Sqr(runtime::CheckFinite(dy * dy + dx * dx));
            if (distance < radius.ToDouble()) tile.Move(x.ToSingle(), y.ToSingle());
        }
    }
}

}  // namespace lumavik
