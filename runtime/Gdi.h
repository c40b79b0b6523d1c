// GDI helpers of the engine: stored colours resolved for GDI, and handles and selections that free
// themselves at the end of their scope.
#pragma once

#include <windows.h>

#include "Types.h"

namespace runtime {

// A stored colour as GDI takes it: system colours resolved now.
inline COLORREF ToColorRef(OleColor color) {
    if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFF));
    return static_cast<COLORREF>(color & 0xFFFFFF);
}

// A GDI handle, freed at the end of its scope by the function that frees its kind.
template <class Handle, auto Free>
class Owned {
  public:
    explicit Owned(Handle handle) : handle_(handle) {}
    ~Owned() { Free(handle_); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Handle Get() const { return handle_; }

  private:
    Handle handle_;
};

using OwnedDc = Owned<HDC, DeleteDC>;
using OwnedPen = Owned<HPEN, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;

inline void FillWithColor(HDC dc, const RECT& area, OleColor color) {
    OwnedBrush brush(CreateSolidBrush(ToColorRef(color)));
    FillRect(dc, &area, brush.Get());
}

// An object selected into a device context; the one it replaced goes back in at the end.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, old_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

  private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace runtime
