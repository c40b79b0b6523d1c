/*
 * ThunRTMain checks the project, registers the window classes and builds the start-up form,
 * marking it as the one whose closing ends the program. It then raises Load, shows the form and
 * pumps messages until GetMessage stops returning a positive value. Both ending paths set gEnding
 * before exiting the process, so Dispatch runs no further handler. Reports use a task-modal box
 * titled with the project's title, or an empty title before the project is known.
 */
#include "Program.h"

#include <windows.h>

#include <string>

#include "FormInternals.h"
#include "WindowClasses.h"

namespace runtime {
namespace {

const ProjectDescription* gProject = nullptr;
bool gEnding = false;

[[noreturn]] void ShowReportAndExit(const std::wstring& text, UINT exitCode) {
    gEnding = true;
    const std::wstring title = gProject != nullptr ? std::wstring(gProject->title) : std::wstring();
    // Task-modal: while the report is up no window of the program takes input.
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(exitCode);
}

bool IsForForm(const MSG& message, const Form& form) {
    HWND window = FormInternals::Handle(form);
    // IsChild takes in messages sent to the form's controls, which is where keyboard input for a
    // focused control goes.
    return window != nullptr && (message.hwnd == window || IsChild(window, message.hwnd));
}

void RunMessageLoop(Form& form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab is caught here, not by IsDialogMessage: the dialog manager walks the stacking order,
        // and the tab order differs from it.
        if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && IsForForm(message, form)) {
            // Shift held means backwards, because GetKeyState returns a negative value while the
            // key is down.
            FormInternals::MoveFocus(form, GetKeyState(VK_SHIFT) < 0);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

bool IsEnding() {
    return gEnding;
}

void End() {
    gEnding = true;
    ExitProcess(0);
}

void ReportAndEnd(const RuntimeError& error) {
    // The error number doubles as the exit code, so an untrapped Overflow exits with 6.
    const int number = static_cast<int>(error.Number());
    ShowReportAndExit(
        L"运行时错误 '" + std::to_wstring(number) + L"':\n\n" + std::wstring(ErrorText(error.Number())),
        static_cast<UINT>(number));
}

void ReportInternalFault(std::wstring_view what) {
    ShowReportAndExit(L"内部错误：" + std::wstring(what), 255);
}

void ThunRTMain(const ProjectDescription& project) {
    gProject = &project;
    if (project.startUpForm == nullptr || project.threads != 1) ReportInternalFault(L"工程描述无效");
    RegisterWindowClasses();
    std::unique_ptr<Form> form = FormInternals::Build(*project.startUpForm);
    FormInternals::EndProgramWhenClosed(*form);
    FormInternals::LoadAndShow(*form);
    RunMessageLoop(*form);
    End();
}

}  // namespace runtime
