/*
 * A declared DLL function is bound by checking the library name and loading it as a system
 * library. The address of the named entry point is then found, and each failure raises its own
 * run-time error.
 */
#include "DllFunction.h"

#include <windows.h>

#include <string>

#include "RuntimeError.h"
#include "SystemLibrary.h"

namespace runtime {

void* BindDllFunction(std::wstring_view library, const char* entryPoint) {
    // A path would let the name steer where code is loaded from.
    if (library.empty() || library.find_first_of(L"\\/:") != std::wstring_view::npos)
        Raise(ErrorNumber::DllLoadFailed);
    std::wstring file(library);
    // ".dll" is added only when the name has no dot, so "user32" becomes "user32.dll".
    if (file.find(L'.') == std::wstring::npos) file += L".dll";
    HMODULE module = LoadSystemLibrary(file);
    if (module == nullptr) Raise(ErrorNumber::DllLoadFailed);
    // The entry point is looked up by its ANSI name, exactly as declared.
    FARPROC address = GetProcAddress(module, entryPoint);
    if (address == nullptr) Raise(ErrorNumber::DllEntryPointMissing);
    return reinterpret_cast<void*>(address);
}

}  // namespace runtime
