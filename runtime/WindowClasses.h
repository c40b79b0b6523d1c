// The runtime's window classes: the form and the picture box. Buttons use the system's BUTTON.
#pragma once

namespace runtime {

inline constexpr wchar_t kFormClass[] = L"LumavikForm";
inline constexpr wchar_t kPictureBoxClass[] = L"LumavikPictureBox";

// Registers both classes once per process; a failure ends the program.
void RegisterWindowClasses();

}  // namespace runtime
