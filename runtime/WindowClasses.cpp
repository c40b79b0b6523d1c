/*
 * Registers the form and picture-box classes, each routed through WindowProcOf so every message
 * reaches the object tied to the window, after the common controls are initialised.
 */
#include "WindowClasses.h"

#include <windows.h>
#include <commctrl.h>

#include "FormInternals.h"
#include "PictureBox.h"
#include "Program.h"
#include "WindowObject.h"

namespace runtime {

void RegisterWindowClasses() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Fields left out of the designated initialisers are zero, so neither class has a background
    // brush, icon, menu or extra class or window bytes.
    WNDCLASSEXW form{.cbSize = sizeof(WNDCLASSEXW),
                     .lpfnWndProc = WindowProcOf<Form, FormInternals::kHandleMessage>,
                     .hInstance = instance,
                     .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                     .lpszClassName = kFormClass};
    WNDCLASSEXW pictureBox{.cbSize = sizeof(WNDCLASSEXW),
                           .lpfnWndProc = WindowProcOf<PictureBox, &PictureBox::HandleMessage>,
                           .hInstance = instance,
                           .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                           .lpszClassName = kPictureBoxClass};
    INITCOMMONCONTROLSEX controls{.dwSize = sizeof controls, .dwICC = ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // The picture box is registered only when the form succeeded, because || stops at the first
    // zero.
    if (RegisterClassExW(&form) == 0 || RegisterClassExW(&pictureBox) == 0)
        ReportInternalFault(L"窗口类无法注册");
}

}  // namespace runtime
