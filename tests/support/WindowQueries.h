// What one program can learn of another's windows from outside.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// Every top-level window of the desktop, top of the stacking order first.
std::vector<HWND> TopLevelWindows();

DWORD ProcessOf(HWND window);

// The top-level windows of a process; only the visible ones if asked.
std::vector<HWND> WindowsOf(DWORD processId, bool visibleOnly = false);

// The child windows of a window, top of the stacking order first.
std::vector<HWND> ChildrenTopFirst(HWND parent);

// A child's rectangle in its parent's client pixels.
RECT RectInParent(HWND child);

std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);

// The window that has the keyboard focus in the thread that owns this window.
HWND FocusOf(HWND window);

// The window that the system's move-or-size loop is moving in the thread that owns this window;
// null while no such loop runs there.
HWND MoveSizeWindowOf(HWND window);

}  // namespace testsupport
