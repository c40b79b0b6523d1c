// What a window shows, read back from the screen pixel for pixel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

struct Capture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // row by row from the top

    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Writes a 24-bit bitmap file, for looking at a failure.
    void Save(const std::wstring& path) const;
};

// The window's client area as the screen shows it now, after pending paints are done.
Capture CaptureClient(HWND window);

}  // namespace e2e
