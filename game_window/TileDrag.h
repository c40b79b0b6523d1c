// The body shared by the tiles' MouseDown handlers: a left press hands the tile to the system's
// window-move loop, as if its caption were pressed; after any press the tile snaps to the grid.
// Every run-time error ends the press quietly; what was done before it stays done.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "BoardGeometry.h"
#include "SnapToGrid.h"
#include "runtime/RuntimeError.h"
#include "runtime/Types.h"

namespace lumavik {

inline constexpr runtime::Long kWmNcLButtonDown = 0xA1;
inline constexpr runtime::Long kHtCaption = 2;

template <class T>
concept DraggableTile = SnappableTile<T> && requires(T& tile) {
    { tile.hWnd() } -> std::convertible_to<std::intptr_t>;
};

template <class T>
concept DraggableForm = requires(T& me, std::string_view array, runtime::Integer index) {
    { me.Array(array)(index) } -> DraggableTile;
};

template <class T>
concept MoveLoopFunctions = requires(T& user32, std::intptr_t window) {
    user32.ReleaseCapture();
    user32.SendMessageA(window, kWmNcLButtonDown, kHtCaption, 0);
};

template <DraggableForm FormT, MoveLoopFunctions User32T>
void DragTile(FormT& me, std::string_view array, runtime::Integer index, runtime::Integer button,
              User32T& user32) {
    runtime::RunTrapped([&] {
        if (button == 1) {
            user32.ReleaseCapture();
            // Comes back once the left button is up and the loop has let the tile go.
            user32.SendMessageA(me.Array(array)(index).hWnd(), kWmNcLButtonDown, kHtCaption, 0);
        }
        SnapTileToGrid(me.Array(array)(index), BoardGeometry::kSnapRadius);
    });
}

}  // namespace lumavik
