// Loads a library from the system directory and nowhere else, on every Windows the program starts
// on. The loader is a parameter so that a test can refuse the first attempt as older systems do.
#pragma once

#include <windows.h>

#include <string>

namespace runtime {

using LoadLibraryExFunction = HMODULE(WINAPI*)(LPCWSTR file, HANDLE reserved, DWORD flags);

// file is a bare file name. Null when the library cannot be loaded from the system directory.
HMODULE LoadSystemLibrary(const std::wstring& file, LoadLibraryExFunction load = LoadLibraryExW);

}  // namespace runtime
