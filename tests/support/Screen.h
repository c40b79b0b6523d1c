// What the screen shows, read back pixel for pixel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

struct Capture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // row by row from the top

    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Writes a 24-bit bitmap file, for looking at a failure.
    void Save(const std::wstring& path) const;
};

// A 32 bpp bitmap of this process to draw or copy into, read back pixel for pixel.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    Capture Pixels() const;

  private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

// A part of the screen as it shows now, frames and captions included.
Capture CaptureScreen(const RECT& area);

// The window's client area as the screen shows it now, after pending paints are done.
Capture CaptureClient(HWND window);

}  // namespace testsupport
