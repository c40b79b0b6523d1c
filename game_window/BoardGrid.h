// The board grid: six vertical lines, then six horizontal ones, 82 pixels apart and 410 long, from
// the origin given. Coordinates are 16-bit integers with the overflow test, so an origin too near
// the 16-bit limit stops the drawing at the first line that does not fit.
#pragma once

#include "runtime/RuntimeError.h"
#include "runtime/Types.h"

template <class Surface>
void DrawBoardGrid(Surface& me, const runtime::Integer& x, const runtime::Integer& y) {
    using runtime::Integer;
    for (Integer i = 0; i <= 5; i += 1) {
        const Integer bottom = y + 410;
        const Integer column = x + 82 * i;
        runtime::Check(me.Line(4, column.ToSingle(), y.ToSingle(), column.ToSingle(), bottom.ToSingle(), 0));
    }
    for (Integer i = 0; i <= 5; i += 1) {
        const Integer row = y + 82 * i;
        const Integer right = x + 410;
        runtime::Check(me.Line(4, x.ToSingle(), row.ToSingle(), right.ToSingle(), row.ToSingle(), 0));
    }
}
