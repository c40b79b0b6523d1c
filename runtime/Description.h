// A window description: one struct for the window's settings and one row type for its controls.
// The runtime builds the window from it and then its controls in row order; the first row lies on
// top of the stacking order. The same structs are the input to Form::Build.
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

inline constexpr int kNoIndex = -1;
inline constexpr int kNoResource = 0;
inline constexpr int kMousePointerDefault = 0;
inline constexpr int kMousePointerCustom = 99;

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
    int borderStyle = 1;  // 0 none, 1 fixed single
    int mousePointer = kMousePointerDefault;
    int mouseIcon = kNoResource;  // cursor resource, shown with kMousePointerCustom
    OleColor backColor = SystemColor(15);
    OleColor foreColor = SystemColor(18);
    FormHandler onClick = nullptr;
    MouseDownHandler onMouseDown = nullptr;
};

inline constexpr int kWindowStateNormal = 0;
inline constexpr int kWindowStateMinimized = 1;
inline constexpr int kWindowStateMaximized = 2;
inline constexpr int kScaleModePixel = 3;
inline constexpr int kStartUpManual = 0;
inline constexpr int kStartUpWindowsDefault = 3;

struct FormDescription {
    std::string_view name;
    std::wstring_view caption;
    OleColor backColor = SystemColor(15);
    OleColor foreColor = SystemColor(18);
    int windowState = kWindowStateNormal;
    int scaleMode = kScaleModePixel;  // the only scale this runtime offers
    bool autoRedraw = false;
    int clientWidth = 0;  // when neither maximised nor minimised
    int clientHeight = 0;
    int startUpPosition = kStartUpWindowsDefault;
    int icon = kNoResource;  // icon group resource
    std::span<const ControlDescription> controls;
    FormHandler onLoad = nullptr;
};

// What the start routine is given.
struct ProjectDescription {
    std::wstring_view title;  // caption of the runtime's error reports
    const FormDescription* startUpForm = nullptr;
    int threads = 1;  // single-threaded: one user-interface thread
    unsigned locale = 0x0804;
};

}  // namespace runtime
