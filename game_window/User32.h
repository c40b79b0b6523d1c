// The two functions of the Windows user interface library that the game declares for itself.
#pragma once

#include <cstdint>

#include "runtime/DllFunction.h"
#include "runtime/Types.h"

namespace lumavik {

struct User32 {
    runtime::DllFunction<runtime::Long()> ReleaseCapture{L"user32", "ReleaseCapture"};
    runtime::DllFunction<std::intptr_t(std::intptr_t window, std::uint32_t message, std::uintptr_t wParam,
                                       std::intptr_t lParam)>
        SendMessageA{L"user32", "SendMessageA"};
};

}  // namespace lumavik
