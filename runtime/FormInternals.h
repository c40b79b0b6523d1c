// The engine's side of Form and Control, which handlers never see: building and showing a form, the
// windows behind it and its controls, and the routing of its messages. For the window classes, the
// start routine and the runtime's own tests.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "Form.h"

namespace runtime {

struct FormInternals {
    // Builds the window, hidden, and then its controls in row order. Load has not run yet.
    static std::unique_ptr<Form> Build(const FormDescription& description);
    // Raises Load once, then shows the window as its WindowState says, focus on tab order 0.
    static void LoadAndShow(Form& form) { form.LoadAndShow(); }
    // Moves the keyboard focus to the next control in tab order, or the previous one.
    static void MoveFocus(Form& form, bool backwards) { form.MoveFocus(backwards); }
    // Makes this the window that ends the program when it is gone.
    static void EndProgramWhenClosed(Form& form) { form.endsProgram_ = true; }

    static HWND Handle(const Form& form) { return form.handle_; }
    static HWND Handle(const Control& control) { return control.handle_; }
    // In row order.
    static const std::vector<std::unique_ptr<Control>>& Controls(const Form& form) { return form.controls_; }

    static constexpr auto kHandleMessage = &Form::HandleMessage;
};

}  // namespace runtime
