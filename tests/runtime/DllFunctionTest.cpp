#include "runtime/DllFunction.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/RuntimeError.h"

using runtime::DllFunction;
using runtime::ErrorNumber;
using runtime::RuntimeError;

namespace {

ErrorNumber BindError(std::wstring_view library, const char* entryPoint) {
    try {
        runtime::BindDllFunction(library, entryPoint);
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return static_cast<ErrorNumber>(0);
}

TEST(DllFunction, BindsOnFirstCallAndCallsTheRealFunction) {
    DllFunction<std::intptr_t()> getDesktopWindow{L"user32", "GetDesktopWindow"};
    EXPECT_FALSE(getDesktopWindow.IsBound());
    EXPECT_EQ(getDesktopWindow(), reinterpret_cast<std::intptr_t>(GetDesktopWindow()));
    EXPECT_TRUE(getDesktopWindow.IsBound());
    EXPECT_EQ(getDesktopWindow(), reinterpret_cast<std::intptr_t>(GetDesktopWindow()));
}

TEST(DllFunction, PassesArgumentsByValue) {
    DllFunction<int(int)> getSystemMetrics{L"user32.dll", "GetSystemMetrics"};
    EXPECT_EQ(getSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CXSCREEN));
}

TEST(DllFunction, FailedBindingIsARunTimeErrorAndStaysUnbound) {
    DllFunction<int()> missing{L"user32", "NoSuchFunctionAnywhere"};
    try {
        missing();
        FAIL();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::DllEntryPointMissing);
    }
    EXPECT_FALSE(missing.IsBound());
}

struct BadBinding {
    const wchar_t* library;
    const char* entryPoint;
    ErrorNumber expected;
};

class DllBindingErrors : public testing::TestWithParam<BadBinding> {};

TEST_P(DllBindingErrors, AreRunTimeErrors) {
    EXPECT_EQ(BindError(GetParam().library, GetParam().entryPoint), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DllBindingErrors,
    testing::Values(BadBinding{L"nosuchlibrary", "f", ErrorNumber::DllLoadFailed},
                    BadBinding{L"", "f", ErrorNumber::DllLoadFailed},
                    BadBinding{L"C:\\windows\\system32\\user32.dll", "GetDesktopWindow",
                               ErrorNumber::DllLoadFailed},
                    BadBinding{L"..\\user32", "GetDesktopWindow", ErrorNumber::DllLoadFailed},
                    BadBinding{L"sub/user32", "GetDesktopWindow", ErrorNumber::DllLoadFailed},
                    BadBinding{L"kernel32", "NoSuchEntry", ErrorNumber::DllEntryPointMissing}));

}  // namespace
