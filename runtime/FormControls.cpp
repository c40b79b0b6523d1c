// Building a form's controls from its rows, one after the other in row order.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>

#include "Form.h"
#include "PictureBox.h"
#include "Program.h"
#include "ResourceCache.h"
#include "WindowClasses.h"
#include "WindowObject.h"

namespace runtime {
namespace {

// Resolved image handles for one row. Each is null where the row names no picture or no custom
// cursor; the form's ResourceCache keeps ownership of both.
struct Images {
    HBITMAP picture = nullptr;
    HCURSOR cursor = nullptr;
};

struct WindowShape {
    const wchar_t* windowClass = kPictureBoxClass;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP;
    DWORD exStyle = 0;
    int width = 0;
    int height = 0;
};

Images ResolveImages(ResourceCache& resources, const ControlDescription& row) {
    Images images;
    // A mouse icon is loaded only for a Custom pointer that names one. With a null cursor the
    // picture box leaves WM_SETCURSOR to the default handling.
    if (row.picture != kNoResource) images.picture = resources.Bitmap(row.picture);
    if (row.mousePointer == MousePointer::Custom && row.mouseIcon != kNoResource)
        images.cursor = resources.Cursor(row.mouseIcon);
    return images;
}

WindowShape ChooseShape(const ControlDescription& row) {
    WindowShape shape{.width = row.width, .height = row.height};
    // Command buttons use the system's BUTTON class. On any other kind, a FixedSingle border
    // becomes a sunken client edge.
    if (row.kind == ControlKind::CommandButton) {
        shape.windowClass = L"BUTTON";
        shape.style |= BS_PUSHBUTTON;
    } else if (row.borderStyle == BorderStyle::FixedSingle) {
        shape.exStyle |= WS_EX_CLIENTEDGE;
    }
    return shape;
}

// The window around the picture, frame included.
void SizeFromPicture(WindowShape& shape, HBITMAP picture) {
    BITMAP info;
    GetObjectW(picture, sizeof info, &info);
    RECT outer{0, 0, info.bmWidth, info.bmHeight};
    // Grows the bitmap's size by the frame that the style and extended style add. For example, a
    // frame of 2 pixels per side turns a 32×32 bitmap into a 36×36 window.
    AdjustWindowRectEx(&outer, shape.style, FALSE, shape.exStyle);
    shape.width = outer.right - outer.left;
    shape.height = outer.bottom - outer.top;
}

// The id becomes the child's control id through the HMENU argument, and object reaches the window
// procedure as the creation parameter. A failed creation ends the program.
HWND CreateControlWindow(HWND parent, const ControlDescription& row, const WindowShape& shape, int id,
                         void* object) {
    const std::wstring caption(row.caption);
    HWND window =
        CreateWindowExW(shape.exStyle, shape.windowClass, caption.c_str(), shape.style, row.left, row.top,
                        shape.width, shape.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), object);
    if (window == nullptr) ReportInternalFault(L"控件无法创建");
    return window;
}

// Each control goes beneath every one made before it, whatever the system's own habit.
void PlaceBeneathTheOthers(HWND window) {
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void AddToolTip(HWND toolTip, HWND parent, HWND window, std::wstring_view text) {
    // lpszText is a non-const pointer and needs a terminator, which a string_view does not
    // promise. The copy only has to live through the SendMessage call.
    std::wstring copy(text);
    TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE,
                   .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                   .hwnd = parent,
                   .uId = reinterpret_cast<UINT_PTR>(window),
                   .lpszText = copy.data()};
    SendMessageW(toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

void Form::CreateControls() {
    // The tooltip window is made only if some row has tooltip text. Otherwise toolTip_ stays null,
    // and no row calls AddToolTip.
    if (std::ranges::any_of(description_.controls, [](auto& row) { return !row.toolTipText.empty(); }))
        CreateToolTip();
    // Control ids start at 1 and rise by one per row, so the third row gets id 3.
    int id = 1;
    for (const ControlDescription& row : description_.controls) {
        Control& control = *controls_.emplace_back(new Control(*this, row));
        const Images images = ResolveImages(*resources_, row);
        WindowShape shape = ChooseShape(row);
        if (row.autoSize && images.picture != nullptr) SizeFromPicture(shape, images.picture);
        if (row.kind == ControlKind::CommandButton) {
            HWND window = CreateControlWindow(handle_, row, shape, id++, nullptr);
            // BUTTON is the system's class: tied once it exists, untied when the form is destroyed.
            control.Attach(window);
            TieObject(window, &control);
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                         FALSE);
        } else {
            // The PictureBox is kept in pictureBoxes_ and reaches its window as the creation
            // parameter. Its WM_NCCREATE handling attaches the window to the Control, so
            // control.handle_ is set before the steps below use it.
            auto& box = *pictureBoxes_.emplace_back(
                std::make_unique<PictureBox>(control, images.picture, images.cursor));
            CreateControlWindow(handle_, row, shape, id++, &box);
        }
        // Each new control goes beneath all earlier ones, so the stacking order matches row order,
        // with the first row on top.
        PlaceBeneathTheOthers(control.handle_);
        if (!row.toolTipText.empty()) AddToolTip(toolTip_, handle_, control.handle_, row.toolTipText);
        if (row.index != kNoIndex) AddToArray(control);
    }
}

// A topmost popup owned by the form. TTS_ALWAYSTIP shows tips even while the form is inactive, and
// TTS_NOPREFIX keeps ampersands as written.
void Form::CreateToolTip() {
    toolTip_ = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void Form::AddToArray(Control& control) {
    const std::string_view name = control.Row().name;
    // A linear search by name. The first row of a name creates its array, and later rows with that
    // name join it in row order.
    auto found = std::ranges::find(arrays_, name, [](auto& array) { return array->Name(); });
    ControlArray& array =
        found != arrays_.end() ? **found : *arrays_.emplace_back(std::make_unique<ControlArray>(name));
    array.Add(control);
}

}  // namespace runtime
