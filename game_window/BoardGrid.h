// The board grid: the vertical lines, then the horizontal ones, a pitch apart, from the origin given.
// Coordinates are 16-bit integers with the overflow test, so an origin too near the 16-bit limit
// stops the drawing at the first line that does not fit.
#pragma once

#include <concepts>

#include "BoardGeometry.h"
#include "runtime/RuntimeError.h"
#include "runtime/Types.h"

namespace lumavik {

template <class T>
concept GridSurface = requires(T& surface, runtime::Single at, runtime::OleColor color) {
    { T::kLineColorGiven } -> std::convertible_to<int>;
    { surface.Line(T::kLineColorGiven, at, at, at, at, color) } -> std::convertible_to<runtime::Status>;
};

template <GridSurface Surface>
void DrawBoardGrid(Surface& me, const runtime::Integer& x, const runtime::Integer& y) {
    using runtime::Integer;
    constexpr Integer kPitch = BoardGeometry::kPitch;
    constexpr Integer kLength = BoardGeometry::kLineLength;
    for (Integer i = 0; i <= BoardGeometry::kCells; i += 1) {
        const Integer bottom = y + kLength;
        const Integer column = x + kPitch * i;
        runtime::Check(me.Line(Surface::kLineColorGiven, column.ToSingle(), y.ToSingle(), column.ToSingle(),
                               bottom.ToSingle(), 0));
    }
    for (Integer i = 0; i <= BoardGeometry::kCells; i += 1) {
        const Integer row = y + kPitch * i;
        const Integer right = x + kLength;
        runtime::Check(me.Line(Surface::kLineColorGiven, x.ToSingle(), row.ToSingle(), right.ToSingle(),
                               row.ToSingle(), 0));
    }
}

}  // namespace lumavik
