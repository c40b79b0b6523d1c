// The body shared by the tiles' MouseDown handlers: a left press hands the tile to the system's
// window-move loop, as if its caption were pressed; after any press the tile snaps to the grid.
// Every run-time error ends the press quietly; what was done before it stays done.
#pragma once

#include <string_view>

#include "SnapToGrid.h"
#include "runtime/RuntimeError.h"
#include "runtime/Types.h"

inline constexpr runtime::Long kWmNcLButtonDown = 0xA1;
inline constexpr runtime::Long kHtCaption = 2;

template <class FormT, class User32T>
void DragTile(FormT& me, std::string_view array, runtime::Integer index, runtime::Integer button,
              User32T& user32) {
    runtime::RunTrapped([&] {
        if (button == 1) {
            user32.ReleaseCapture();
            // Comes back once the left button is up and the loop has let the tile go.
            user32.SendMessageA(me.Array(array)(index).hWnd(), kWmNcLButtonDown, kHtCaption, 0);
        }
        const runtime::Integer radius = 20;
        SnapTileToGrid(me.Array(array)(index), radius);
    });
}
