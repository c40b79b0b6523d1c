// A window description: one struct for the window's settings and one row type for its controls.
// The runtime builds the window from it and then its controls in row order; the first row lies on
// top of the stacking order. The same structs are the input to building a form.
//
// Codes are stored as the numbers the description format gives them. Some fields are kept as
// stored but read by no part of the runtime: the project's locale, the form's name and scaleMode
// (pixels, the only scale offered), and a control's foreColor, and a button's backColor (the
// system draws buttons in its own colours).
#pragma once

#include <span>
#include <string_view>

#include "Types.h"

namespace runtime {

class Form;

struct MouseEvent {
    Integer button;  // 1 left, 2 right, 4 middle
    Integer shift;   // 1 Shift, 2 Ctrl, 4 Alt
    Single x;        // within the control, in its pixels
    Single y;
};

using FormHandler = void (*)(Form& me);
using MouseDownHandler = void (*)(Form& me, Integer index, const MouseEvent& event);

enum class ControlKind { CommandButton, PictureBox };
enum class BorderStyle { None = 0, FixedSingle = 1 };
enum class MousePointer { Default = 0, Custom = 99 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
enum class ScaleMode { Pixel = 3 };
enum class StartUpPosition { Manual = 0, WindowsDefault = 3 };

inline constexpr int kNoIndex = -1;
inline constexpr int kNoResource = 0;

struct ControlDescription {
    ControlKind kind = ControlKind::PictureBox;
    std::string_view name;
    int index = kNoIndex;  // copy index within its control array
    int left = 0;          // position and size in the window's pixels
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = 0;
    std::wstring_view caption;
    std::wstring_view toolTipText;
    int picture = kNoResource;  // bitmap resource
    bool autoSize = false;
    BorderStyle borderStyle = BorderStyle::FixedSingle;
    MousePointer mousePointer = MousePointer::Default;
    int mouseIcon = kNoResource;  // cursor resource, shown with MousePointer::Custom
    OleColor backColor = kColorButtonFace;
    OleColor foreColor = kColorButtonText;
    FormHandler onClick = nullptr;
    MouseDownHandler onMouseDown = nullptr;
};

struct FormDescription {
    std::string_view name;
    std::wstring_view caption;
    OleColor backColor = kColorButtonFace;
    OleColor foreColor = kColorButtonText;
    WindowState windowState = WindowState::Normal;
    ScaleMode scaleMode = ScaleMode::Pixel;
    bool autoRedraw = false;
    int clientWidth = 0;  // when neither maximised nor minimised
    int clientHeight = 0;
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    int icon = kNoResource;  // icon group resource
    std::span<const ControlDescription> controls;
    FormHandler onLoad = nullptr;
};

// What the start routine is given.
struct ProjectDescription {
    std::wstring_view title;  // caption of the runtime's error reports
    const FormDescription* startUpForm = nullptr;
    int threads = 1;           // single-threaded: one user-interface thread
    unsigned locale = 0x0804;  // Chinese (PRC)
};

}  // namespace runtime
