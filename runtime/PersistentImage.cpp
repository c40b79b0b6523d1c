/*
 * Creates a memory DC and bitmap matching the screen, keeps the bitmap selected and
 * background-filled for the image's lifetime, and frees both on destruction.
 */
#include "PersistentImage.h"

#include "Gdi.h"
#include "Program.h"

namespace runtime {

PersistentImage::PersistentImage(int width, int height, OleColor background)
    : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    if (dc_ == nullptr || bitmap_ == nullptr) ReportInternalFault(L"窗口图像无法创建");
    old_ = SelectObject(dc_, bitmap_);
    FillWithColor(dc_, RECT{0, 0, width, height}, background);
}

PersistentImage::~PersistentImage() {
    // The DC's first object goes back before deletion, since GDI will not delete a bitmap that is
    // still selected.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

}  // namespace runtime
