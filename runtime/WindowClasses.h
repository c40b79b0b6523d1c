// The runtime's window classes: the form and the picture box. Buttons use the system's BUTTON.
#pragma once

namespace runtime {

inline constexpr wchar_t kFormClass[] = L"LumavikForm";
inline constexpr wchar_t kPictureBoxClass[] = L"LumavikPictureBox";

// Registers both classes, and the common controls the forms use. Called once per process, before
// the first form is built; a failure ends the program.
void RegisterWindowClasses();

}  // namespace runtime
