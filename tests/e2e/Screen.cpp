/*
 * Reads a window's client area back from the screen, and writes such a capture out as a bitmap
 * file for inspection. CaptureClient first makes pending paints happen, then copies the client
 * rectangle from the screen into a 32-bit top-down DIB section and repacks each pixel as a
 * COLORREF, so that Capture::At can index the pixels row by row from the top. Save goes the other
 * way: it packs those COLORREFs into 24-bit rows, pads each row to four bytes, and writes the
 * bottom row first.
 */
#include "Screen.h"

#include <filesystem>
#include <fstream>

namespace e2e {

Capture CaptureClient(HWND window) {
    // RDW_UPDATENOW makes the window paint whatever is pending, and RDW_ALLCHILDREN makes its
    // children do the same, so the copy does not catch half-drawn pixels.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // The client rectangle always starts at 0,0, so its right and bottom edges are the width and
    // the height.
    Capture capture{.width = client.right, .height = client.bottom};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, so its first row is the top row, the same order
    // that pixels uses.
    info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                      .biWidth = capture.width,
                      .biHeight = -capture.height,
                      .biPlanes = 1,
                      .biBitCount = 32,
                      .biCompression = BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // This copies from the screen, not from the window, so anything lying over the client area is
    // captured as well.
    BitBlt(memory, 0, 0, capture.width, capture.height, screen, origin.x, origin.y, SRCCOPY);
    // GDI may batch the BitBlt, so the flush makes sure the DIB memory holds the copy before it is
    // read.
    GdiFlush();
    const auto* source = static_cast<const unsigned char*>(bits);
    capture.pixels.resize(static_cast<std::size_t>(capture.width) * capture.height);
    for (std::size_t i = 0; i < capture.pixels.size(); ++i)
        capture.pixels[i] = RGB(source[4 * i + 2], source[4 * i + 1], source[4 * i]);
    // The old bitmap goes back into the memory DC first, because the new bitmap must not be
    // deleted while it is still selected there.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return capture;
}

void Capture::Save(const std::wstring& path) const {
    // Each 24-bit row is rounded up to a multiple of four bytes: a width of 5 gives 15 bytes, and
    // (15 + 3) & ~3 is 16.
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{
        .bfType = 0x4D42, .bfSize = static_cast<DWORD>(54 + stride * height), .bfOffBits = 54};
    BITMAPINFOHEADER header{
        .biSize = 40, .biWidth = width, .biHeight = height, .biPlanes = 1, .biBitCount = 24};
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    // The row buffer starts zeroed and is reused for every row; only pixel bytes are overwritten,
    // so the padding bytes stay zero.
    std::vector<char> row(stride, 0);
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

}  // namespace e2e
