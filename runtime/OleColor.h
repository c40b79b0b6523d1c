#pragma once

#include <windows.h>

#include "Types.h"

namespace runtime {

// A stored colour as GDI takes it: system colours resolved now.
inline COLORREF ToColorRef(OleColor color) {
    if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFF));
    return static_cast<COLORREF>(color & 0xFFFFFF);
}

}  // namespace runtime
