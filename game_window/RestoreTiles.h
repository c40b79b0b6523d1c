// Puts every tile back on its kind's stack in the tray: copy by copy, kind by kind, top then left.
#pragma once

#include <string_view>

#include "BoardGeometry.h"
#include "runtime/Types.h"

namespace lumavik {

template <class T>
concept RestorableTile = requires(T& tile, runtime::Single at) {
    tile.SetTop(at);
    tile.SetLeft(at);
};

template <class T>
concept RestorableForm = requires(T& me, std::string_view array, runtime::Integer index) {
    { me.Array(array)(index) } -> RestorableTile;
};

template <RestorableForm FormT>
void RestoreTiles(FormT& me) {
    constexpr std::string_view kArrays[] = {"Pic1", "Pic2", "Pic3", "Pic4", "Pic5"};
    for (runtime::Integer i = 0; i <= 4; i += 1) {
        for (int kind = 1; kind <= 5; ++kind) {
            const std::string_view array = kArrays[kind - 1];
            me.Array(array)(i).SetTop(TrayHome::Top(kind));
            me.Array(array)(i).SetLeft(TrayHome::kLeft);
        }
    }
}

}  // namespace lumavik
