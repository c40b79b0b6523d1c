/*
 * Copies what the screen shows into a 32-bpp top-down DIB section owned by a Canvas, then turns
 * its BGRA bytes into COLORREF pixels in a Capture. CaptureClient repaints the window, maps its
 * client rectangle to screen coordinates and hands it to CaptureScreen. CaptureScreen blits that
 * area from the screen DC into a new Canvas and reads it back. Capture::Save writes the pixels out
 * as a bottom-up 24-bit bitmap file.
 */
#include "tests/support/Screen.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, so row 0 of bits_ is the top row, the same row
    // order Capture uses.
    info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                      .biWidth = width,
                      .biHeight = -height,
                      .biPlanes = 1,
                      .biBitCount = 32,
                      .biCompression = BI_RGB};
    // bits_ points straight at the DIB's memory, and Pixels reads it from there.
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    // The previously selected object is kept so the destructor can select it back before deleting
    // the bitmap.
    old_ = SelectObject(dc_, bitmap_);
}

Canvas::~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

Capture Canvas::Pixels() const {
    // Pending GDI drawing into the DIB must land before its memory is read directly.
    GdiFlush();
    Capture capture{.width = width_, .height = height_};
    const auto* source = static_cast<const unsigned char*>(bits_);
    capture.pixels.resize(static_cast<std::size_t>(width_) * height_);
    // Each pixel is 4 bytes in blue, green, red, unused order, and RGB reorders them: bytes 10 20
    // 30 give red 30, green 20, blue 10.
    for (std::size_t i = 0; i < capture.pixels.size(); ++i)
        capture.pixels[i] = RGB(source[4 * i + 2], source[4 * i + 1], source[4 * i]);
    return capture;
}

Capture CaptureScreen(const RECT& area) {
    Canvas canvas(area.right - area.left, area.bottom - area.top);
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.Dc(), 0, 0, area.right - area.left, area.bottom - area.top, screen, area.left, area.top,
           SRCCOPY);
    ReleaseDC(nullptr, screen);
    return canvas.Pixels();
}

Capture CaptureClient(HWND window) {
    // RDW_UPDATENOW paints the window's and its children's invalid regions now, so the capture
    // does not show a stale frame.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    RECT client;
    GetClientRect(window, &client);
    // The rectangle is treated as two points, left-top and right-bottom, and both move together
    // into screen coordinates.
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return CaptureScreen(client);
}

void Capture::Save(const std::wstring& path) const {
    // Rows of a 24-bit bitmap are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded
    // up to 16.
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{
        .bfType = 0x4D42, .bfSize = static_cast<DWORD>(54 + stride * height), .bfOffBits = 54};
    BITMAPINFOHEADER header{
        .biSize = 40, .biWidth = width, .biHeight = height, .biPlanes = 1, .biBitCount = 24};
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    std::vector<char> row(stride, 0);
    // A positive height means bottom-up storage, so the last captured row is written first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            COLORREF c = At(x, y);
            row[3 * x] = static_cast<char>(GetBValue(c));
            row[3 * x + 1] = static_cast<char>(GetGValue(c));
            row[3 * x + 2] = static_cast<char>(GetRValue(c));
        }
        out.write(row.data(), stride);
    }
}

}  // namespace testsupport
