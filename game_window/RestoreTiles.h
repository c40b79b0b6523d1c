// Puts every tile back on its kind's stack in the tray: copy by copy, kind by kind, top then left.
#pragma once

#include <string_view>

#include "runtime/Types.h"

template <class FormT>
void RestoreTiles(FormT& me) {
    struct Home {
        std::string_view array;
        runtime::Single top;
    };
    constexpr Home kHomes[] = {{"Pic1", 14}, {"Pic2", 118}, {"Pic3", 224}, {"Pic4", 328}, {"Pic5", 434}};
    for (runtime::Integer i = 0; i <= 4; i += 1) {
        for (const Home& home : kHomes) {
            me.Array(home.array)(i).SetTop(home.top);
            me.Array(home.array)(i).SetLeft(22);
        }
    }
}
