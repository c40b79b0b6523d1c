#include "PictureBox.h"

#include "Gdi.h"
#include "Program.h"

namespace runtime {
namespace {

Integer ShiftState(WPARAM keys) {
    int shift = 0;
    if (keys & MK_SHIFT) shift |= 1;
    if (keys & MK_CONTROL) shift |= 2;
    if (GetKeyState(VK_MENU) < 0) shift |= 4;
    return shift;
}

}  // namespace

LRESULT PictureBox::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            control_.Attach(window);
            break;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel; erasing first would flicker
        case WM_PAINT:
            return OnPaint(window);
        case WM_SETCURSOR:
            if (OnSetCursor(LOWORD(lParam))) return TRUE;
            break;
        case WM_LBUTTONDOWN:
            return OnMouseDown(window, 1, wParam, lParam);
        case WM_RBUTTONDOWN:
            return OnMouseDown(window, 2, wParam, lParam);
        case WM_MBUTTONDOWN:
            return OnMouseDown(window, 4, wParam, lParam);
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            return OnMouseUp(window, wParam);
        case WM_NCLBUTTONDOWN:
        case WM_SYSCOMMAND:
            return PassToSystem(window, message, wParam, lParam);
        case WM_WINDOWPOSCHANGING:
            OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
            break;
        case WM_NCDESTROY:
            control_.Attach(nullptr);
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT PictureBox::OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    FillWithColor(dc, paint.rcPaint, control_.Row().backColor);
    if (picture_ != nullptr) {
        BITMAP info;
        GetObjectW(picture_, sizeof info, &info);
        OwnedDc source(CreateCompatibleDC(dc));
        Selection selected(source.Get(), picture_);
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
    }
    EndPaint(window, &paint);
    return 0;
}

bool PictureBox::OnSetCursor(WORD hitTest) {
    if (hitTest != HTCLIENT || cursor_ == nullptr) return false;
    SetCursor(cursor_);
    return true;
}

LRESULT PictureBox::OnMouseDown(HWND window, int button, WPARAM keys, LPARAM position) {
    SetFocus(window);
    // Held until the button is released, unless a handler releases it first.
    SetCapture(window);
    if (!control_.Row().onMouseDown) return 0;
    MouseEvent event{.button = button,
                     .shift = ShiftState(keys),
                     .x = static_cast<Single>(static_cast<short>(LOWORD(position))),
                     .y = static_cast<Single>(static_cast<short>(HIWORD(position)))};
    Dispatch([&] { control_.Row().onMouseDown(control_.Owner(), control_.Row().index, event); });
    return 0;
}

LRESULT PictureBox::OnMouseUp(HWND window, WPARAM keys) {
    if (GetCapture() == window && !(keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
    return 0;
}

// The system's move loop runs inside this call and the call returns only once the loop is over, also
// after what the loop does on its way out: Wine's, ended by Escape, moves the window back after
// WM_EXITSIZEMOVE and raises it as it does so.
LRESULT PictureBox::PassToSystem(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ++systemMoves_;
    const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
    --systemMoves_;
    return result;
}

void PictureBox::OnWindowPosChanging(WINDOWPOS& position) {
    // The stacking order is fixed when the window is built; a move loop that raises the window it
    // carries (Wine's does) must not change it.
    if (systemMoves_ > 0) position.flags |= SWP_NOZORDER;
}

}  // namespace runtime
