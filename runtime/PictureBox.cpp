#include "PictureBox.h"

#include <windows.h>

#include "Control.h"
#include "Form.h"
#include "OleColor.h"
#include "Program.h"

namespace runtime {
namespace {

Control* ControlOf(HWND window) {
    return reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

Integer ShiftState(WPARAM keys) {
    int shift = 0;
    if (keys & MK_SHIFT) shift |= 1;
    if (keys & MK_CONTROL) shift |= 2;
    if (GetKeyState(VK_MENU) < 0) shift |= 4;
    return shift;
}

void Paint(HWND window, Control& control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = CreateSolidBrush(ToColorRef(control.Row().backColor));
    FillRect(dc, &paint.rcPaint, background);
    DeleteObject(background);
    if (HBITMAP picture = control.Picture()) {
        BITMAP info;
        GetObjectW(picture, sizeof info, &info);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, picture);
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    EndPaint(window, &paint);
}

void MouseDown(HWND window, Control& control, int button, WPARAM keys, LPARAM position) {
    SetFocus(window);
    // Held until the button is released, unless a handler releases it first.
    SetCapture(window);
    if (!control.Row().onMouseDown) return;
    MouseEvent event{.button = button,
                     .shift = ShiftState(keys),
                     .x = static_cast<Single>(static_cast<short>(LOWORD(position))),
                     .y = static_cast<Single>(static_cast<short>(HIWORD(position)))};
    Dispatch([&] { control.Row().onMouseDown(control.Owner(), control.Row().index, event); });
}

void MouseUp(HWND window, WPARAM keys) {
    if (GetCapture() == window && !(keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
}

// The system's move loop runs inside this call and the call returns only once the loop is over, also
// after what the loop does on its way out: Wine's, ended by Escape, moves the window back after
// WM_EXITSIZEMOVE and raises it as it does so.
LRESULT PassToSystem(HWND window, Control& control, UINT message, WPARAM wParam, LPARAM lParam) {
    control.EnterSystemMove();
    const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
    control.LeaveSystemMove();
    return result;
}

}  // namespace

LRESULT CALLBACK PictureBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return DefWindowProcW(window, message, wParam, lParam);
    }
    Control* control = ControlOf(window);
    if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Paint(window, *control);
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT && control->Cursor() != nullptr) {
                SetCursor(control->Cursor());
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
            MouseDown(window, *control, 1, wParam, lParam);
            return 0;
        case WM_RBUTTONDOWN:
            MouseDown(window, *control, 2, wParam, lParam);
            return 0;
        case WM_MBUTTONDOWN:
            MouseDown(window, *control, 4, wParam, lParam);
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            MouseUp(window, wParam);
            return 0;
        case WM_NCLBUTTONDOWN:
        case WM_SYSCOMMAND:
            return PassToSystem(window, *control, message, wParam, lParam);
        case WM_WINDOWPOSCHANGING:
            // The stacking order is fixed when the window is built; a move loop that raises the
            // window it carries (Wine's does) must not change it.
            if (control->InSystemMove()) reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOZORDER;
            break;
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            control->Attach(nullptr);
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace runtime
