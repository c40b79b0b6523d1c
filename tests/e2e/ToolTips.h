// The tooltips of another process: which of its windows have a hint, and which one shows.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace e2e {

// The process's tooltip window while it shows, else null.
HWND ShownToolTip(DWORD processId);

// Every tool of the process's tooltip windows that names its window by handle, with its text.
std::map<HWND, std::wstring> ToolTexts(DWORD processId);

}  // namespace e2e
