// GDI helpers of the engine: stored colours resolved for GDI, and device contexts and selections
// that free themselves at the end of their scope.
#pragma once

#include <windows.h>

#include "Types.h"

namespace runtime {

// A stored colour as GDI takes it: system colours resolved now.
inline COLORREF ToColorRef(OleColor color) {
    if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFF));
    return static_cast<COLORREF>(color & 0xFFFFFF);
}

inline void FillWithColor(HDC dc, const RECT& area, OleColor color) {
    HBRUSH brush = CreateSolidBrush(ToColorRef(color));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

class MemoryDc {
  public:
    explicit MemoryDc(HDC like) : dc_(CreateCompatibleDC(like)) {}
    ~MemoryDc() { DeleteDC(dc_); }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC Get() const { return dc_; }

  private:
    HDC dc_;
};

class SolidPen {
  public:
    explicit SolidPen(COLORREF ink) : pen_(CreatePen(PS_SOLID, 1, ink)) {}
    ~SolidPen() { DeleteObject(pen_); }
    SolidPen(const SolidPen&) = delete;
    SolidPen& operator=(const SolidPen&) = delete;
    HPEN Get() const { return pen_; }

  private:
    HPEN pen_;
};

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
