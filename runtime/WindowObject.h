// Every window of the runtime keeps the object behind it in GWLP_USERDATA: from WM_NCCREATE, where
// the object arrives as CreateWindowExW's last argument, until WM_NCDESTROY, the last message a
// window gets. Windows of system classes, whose procedure is not ours, are tied right after
// creation instead.
#pragma once

#include <windows.h>

namespace runtime {

inline void TieObject(HWND window, void* object) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}

inline void UntieObject(HWND window) {
    TieObject(window, nullptr);
}

template <class T>
T* ObjectOf(HWND window) {
    return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window procedure of a class whose windows are each tied to a T: every message from
// WM_NCCREATE to WM_NCDESTROY goes to (object->*HandleMessage)(window, message, wParam, lParam).
template <class T, auto HandleMessage>
LRESULT CALLBACK WindowProcOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) TieObject(window, reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    T* object = ObjectOf<T>(window);
    if (object == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) UntieObject(window);
    return (object->*HandleMessage)(window, message, wParam, lParam);
}

}  // namespace runtime
