// A function declared from a DLL by library and entry-point name. It is bound on its first call
// and the address is reused after; the library is loaded from the system directory only, so a
// file of that name planted beside the program or in the current folder is never picked up.
#pragma once

#include <string_view>

namespace runtime {

// Loads the library (a bare file name, ".dll" implied) and finds the entry point; raises
// DllLoadFailed or DllEntryPointMissing.
void* BindDllFunction(std::wstring_view library, const char* entryPoint);

template <class Signature>
class DllFunction;

template <class R, class... Args>
class DllFunction<R(Args...)> {
  public:
    using Pointer = R(__stdcall*)(Args...);

    constexpr DllFunction(std::wstring_view library, const char* entryPoint)
        : library_(library), entryPoint_(entryPoint) {}

    R operator()(Args... args) {
        if (address_ == nullptr) address_ = reinterpret_cast<Pointer>(BindDllFunction(library_, entryPoint_));
        return address_(args...);
    }

    bool IsBound() const { return address_ != nullptr; }

  private:
    std::wstring_view library_;
    const char* entryPoint_;
    Pointer address_ = nullptr;
};

}  // namespace runtime
