/*
 * Tests how the runtime binds functions from system libraries. DllFunction takes a library name
 * and an entry point and binds only on its first call, after which it calls the real export.
 * BindDllFunction raises DllLoadFailed for any library it will not or cannot load, and
 * DllEntryPointMissing for a missing export. LoadSystemLibrary takes the loader as a parameter, so
 * a recording fake can refuse the first attempt and expose the fallback. Together the tests
 * require that libraries named by a path are refused and that a library is looked for in the
 * system directory, not beside the program.
 */
#include "runtime/DllFunction.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/RuntimeError.h"
#include "runtime/SystemLibrary.h"
#include "tests/support/RaisedError.h"

using runtime::DllFunction;
using runtime::ErrorNumber;
using testsupport::RaisedError;

namespace {

TEST(DllFunction, BindsOnFirstCallAndCallsTheRealFunction) {
    DllFunction<std::intptr_t()> getDesktopWindow{L"user32", "GetDesktopWindow"};
    // Constructing the object does not bind; the first call does.
    EXPECT_FALSE(getDesktopWindow.IsBound());
    EXPECT_EQ(getDesktopWindow(), reinterpret_cast<std::intptr_t>(GetDesktopWindow()));
    EXPECT_TRUE(getDesktopWindow.IsBound());
    // The second call uses the binding that is already made.
    EXPECT_EQ(getDesktopWindow(), reinterpret_cast<std::intptr_t>(GetDesktopWindow()));
}

TEST(DllFunction, PassesArgumentsByValue) {
    DllFunction<int(int)> getSystemMetrics{L"user32.dll", "GetSystemMetrics"};
    EXPECT_EQ(getSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CXSCREEN));
}

TEST(DllFunction, FailedBindingIsARunTimeErrorAndStaysUnbound) {
    DllFunction<int()> missing{L"user32", "NoSuchFunctionAnywhere"};
    EXPECT_EQ(RaisedError([&] { missing(); }), ErrorNumber::DllEntryPointMissing);
    // After the raise, IsBound still reports false.
    EXPECT_FALSE(missing.IsBound());
}

struct BadBinding {
    const wchar_t* library;
    const char* entryPoint;
    ErrorNumber expected;
};

class DllBindingErrors : public testing::TestWithParam<BadBinding> {};

TEST_P(DllBindingErrors, AreRunTimeErrors) {
    const BadBinding& binding = GetParam();
    EXPECT_EQ(RaisedError([&] { runtime::BindDllFunction(binding.library, binding.entryPoint); }),
              binding.expected);
}

// An empty or unknown name, a full path (even to the real user32), a relative path and a name with
// a separator are all load failures; an existing library with an unknown export gives the other
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, DllBindingErrors,
    testing::Values(BadBinding{L"nosuchlibrary", "f", ErrorNumber::DllLoadFailed},
                    BadBinding{L"", "f", ErrorNumber::DllLoadFailed},
                    BadBinding{L"C:\\windows\\system32\\user32.dll", "GetDesktopWindow",
                               ErrorNumber::DllLoadFailed},
                    BadBinding{L"..\\user32", "GetDesktopWindow", ErrorNumber::DllLoadFailed},
                    BadBinding{L"sub/user32", "GetDesktopWindow", ErrorNumber::DllLoadFailed},
                    BadBinding{L"kernel32", "NoSuchEntry", ErrorNumber::DllEntryPointMissing}));

// A library built beside this test program, under a name that no system DLL has.
constexpr wchar_t kPlanted[] = L"lumavik_planted.dll";

TEST(DllFunction, ALibraryPlantedBesideTheProgramIsNeverLoaded) {
    // The usual search order would find it.
    HMODULE plain = LoadLibraryW(kPlanted);
    ASSERT_NE(plain, nullptr) << "the planted library is not beside the test program";
    FreeLibrary(plain);
    // Freed again, so the checks below can tell whether binding loads it.
    ASSERT_EQ(GetModuleHandleW(kPlanted), nullptr);

    // Binding by the bare name must not pick up the planted copy and must leave it unloaded.
    EXPECT_EQ(RaisedError([] { runtime::BindDllFunction(L"lumavik_planted", "PlantedFunction"); }),
              ErrorNumber::DllLoadFailed);
    EXPECT_EQ(GetModuleHandleW(kPlanted), nullptr);
}

struct LoadCall {
    std::wstring file;
    DWORD flags;
};
// Every call FailingFirstLoad receives, in order; cleared in SetUp.
std::vector<LoadCall> gLoads;
// The last-error code the refused first load leaves behind, set by each test to choose whether the
// fallback runs.
DWORD gFirstLoadError = 0;

// Fails the first load, as a system without the search flags does, then loads for real.
HMODULE WINAPI FailingFirstLoad(LPCWSTR file, HANDLE, DWORD flags) {
    gLoads.push_back({file, flags});
    if (gLoads.size() == 1) {
        SetLastError(gFirstLoadError);
        return nullptr;
    }
    // Later calls load for real with whatever path and flags they were given.
    return LoadLibraryExW(file, nullptr, flags);
}

class SystemLibraryTest : public testing::Test {
  protected:
    void SetUp() override { gLoads.clear(); }

    static std::wstring InSystemDirectory(const wchar_t* file) {
        wchar_t directory[MAX_PATH];
        const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
        // GetSystemDirectoryW returns the length without the terminator, so the path is built from
        // exactly those characters.
        return std::wstring(directory, length) + L"\\" + file;
    }
};

TEST_F(SystemLibraryTest, WhereTheSearchFlagIsRefusedTheFullSystemPathIsLoaded) {
    gFirstLoadError = ERROR_INVALID_PARAMETER;
    // user32 is already loaded in the test program, so the fallback load returns its existing
    // module handle.
    EXPECT_EQ(runtime::LoadSystemLibrary(L"user32.dll", FailingFirstLoad), GetModuleHandleW(L"user32.dll"));
    ASSERT_EQ(gLoads.size(), 2u);
    EXPECT_EQ(gLoads[0].file, L"user32.dll");
    // First try: the bare name, with the search restricted to System32.
    EXPECT_EQ(gLoads[0].flags, static_cast<DWORD>(LOAD_LIBRARY_SEARCH_SYSTEM32));
    EXPECT_EQ(gLoads[1].file, InSystemDirectory(L"user32.dll"));
    // The fallback after ERROR_INVALID_PARAMETER names the full System32 path, so dependencies are
    // searched from that directory.
    EXPECT_EQ(gLoads[1].flags, static_cast<DWORD>(LOAD_WITH_ALTERED_SEARCH_PATH));
}

TEST_F(SystemLibraryTest, WhereTheSearchFlagIsRefusedAPlantedLibraryIsStillNotLoaded) {
    gFirstLoadError = ERROR_INVALID_PARAMETER;
    EXPECT_EQ(runtime::LoadSystemLibrary(kPlanted, FailingFirstLoad), nullptr);
    ASSERT_EQ(gLoads.size(), 2u);
    // The fallback names System32 explicitly, where the planted file does not lie, so the load
    // fails.
    EXPECT_EQ(gLoads[1].file, InSystemDirectory(kPlanted));
    EXPECT_EQ(GetModuleHandleW(kPlanted), nullptr);
}

TEST_F(SystemLibraryTest, AnyOtherFailureIsNotTriedAgain) {
    gFirstLoadError = ERROR_MOD_NOT_FOUND;
    EXPECT_EQ(runtime::LoadSystemLibrary(L"user32.dll", FailingFirstLoad), nullptr);
    // A not-found error ends the attempt after one try; the fallback is taken for
    // ERROR_INVALID_PARAMETER.
    EXPECT_EQ(gLoads.size(), 1u);
}

}  // namespace
