#include "SystemLibrary.h"

namespace runtime {

HMODULE LoadSystemLibrary(const std::wstring& file, LoadLibraryExFunction load) {
    HMODULE module = load(file.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Vista, and Windows 7 without its 2011 loader update, refuse the flag as an invalid parameter.
    // The full path of the system directory keeps the rule there.
    if (module != nullptr || GetLastError() != ERROR_INVALID_PARAMETER) return module;
    wchar_t directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(directory, length) + L"\\" + file;
    // Its own dependencies are then looked for beside it, in the system directory, first.
    return load(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace runtime
