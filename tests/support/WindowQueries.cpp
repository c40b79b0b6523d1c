/*
 * Answers questions about other processes' windows through User32 alone. It lists top-level
 * windows and filters them by owning process, and it walks a parent's children in z-order. It maps
 * rectangles, reads text and class names, and asks a window's thread for its focus and move-size
 * state through GetGUIThreadInfo.
 */
#include "tests/support/WindowQueries.h"

namespace testsupport {

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            // The vector travels through the LPARAM, and returning TRUE keeps the enumeration
            // going over every window.
            reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

DWORD ProcessOf(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

std::vector<HWND> WindowsOf(DWORD processId, bool visibleOnly) {
    std::vector<HWND> windows;
    for (HWND window : TopLevelWindows())
        if (ProcessOf(window) == processId && (!visibleOnly || IsWindowVisible(window)))
            windows.push_back(window);
    return windows;
}

std::vector<HWND> ChildrenTopFirst(HWND parent) {
    std::vector<HWND> children;
    // GW_CHILD gives the topmost child, and GW_HWNDNEXT gives each one below it until null.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

RECT RectInParent(HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    // The two screen corners of the window rectangle are mapped into the parent's client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring WindowText(HWND window) {
    wchar_t text[256] = {};
    // At most 255 characters plus the terminator are kept, so longer titles are cut off.
    GetWindowTextW(window, text, 256);
    return text;
}

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{.cbSize = sizeof(GUITHREADINFO)};
    // A thread that cannot be queried gives null.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

HWND MoveSizeWindowOf(HWND window) {
    GUITHREADINFO info{.cbSize = sizeof(GUITHREADINFO)};
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    // hwndMoveSize is used only while GUI_INMOVESIZE is set, so outside a move or size loop the
    // result is null.
    return (info.flags & GUI_INMOVESIZE) ? info.hwndMoveSize : nullptr;
}

}  // namespace testsupport
