// An error that no handler traps is reported to the user in Chinese, and the program ends.
#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"
#include "tests/support/WindowQueries.h"

namespace e2e {
namespace {

using testsupport::GameProcess;
using testsupport::WindowText;

TEST(UntrappedError, IsReportedThenEndsTheProgram) {
    GameProcess program(UNTRAPPED_ERROR_EXE);
    HWND report = program.WaitForWindow(L"#32770");
    ASSERT_NE(report, nullptr) << "no report showed";
    EXPECT_EQ(WindowText(report), L"FaultTest");
    wchar_t text[256] = {};
    GetDlgItemTextW(report, 0xFFFF, text, 256);
    EXPECT_NE(std::wstring(text).find(L"运行时错误 '6'"), std::wstring::npos);
    EXPECT_NE(std::wstring(text).find(L"溢出"), std::wstring::npos);
    // The window whose Load failed never shows.
    HWND failed = FindWindowW(L"LumavikForm", L"Fault");
    EXPECT_TRUE(failed == nullptr || !IsWindowVisible(failed));
    EXPECT_TRUE(program.IsRunning());
    PostMessageW(report, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(6));
}

}  // namespace
}  // namespace e2e
