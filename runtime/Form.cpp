#include "Form.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "OleColor.h"
#include "PictureBox.h"
#include "Program.h"
#include "ResourceCache.h"
#include "WindowClasses.h"

namespace runtime {
namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<Form*>(create->lpCreateParams)->Attach(window);
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

bool IsPixel(Single value) {
    return std::isfinite(value) && std::fabs(value) <= 1e6f;
}

}  // namespace

void RegisterWindowClasses() {
    static const bool registered = [] {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW form{.cbSize = sizeof(WNDCLASSEXW),
                         .lpfnWndProc = FormProc,
                         .hInstance = instance,
                         .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                         .lpszClassName = kFormClass};
        WNDCLASSEXW pictureBox{.cbSize = sizeof(WNDCLASSEXW),
                               .lpfnWndProc = PictureBoxProc,
                               .hInstance = instance,
                               .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                               .lpszClassName = kPictureBoxClass};
        INITCOMMONCONTROLSEX controls{.dwSize = sizeof controls, .dwICC = ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        return RegisterClassExW(&form) != 0 && RegisterClassExW(&pictureBox) != 0;
    }();
    if (!registered) ReportInternalFault(L"窗口类无法注册");
}

std::unique_ptr<Form> Form::Build(const FormDescription& description) {
    RegisterWindowClasses();
    std::unique_ptr<Form> form(new Form(description));
    form->CreateWindowFromDescription();
    form->CreateControls();
    return form;
}

Form::Form(const FormDescription& description)
    : description_(description), resources_(std::make_unique<ResourceCache>()) {}

Form::~Form() {
    endsProgram_ = false;
    if (handle_ != nullptr) DestroyWindow(handle_);
    if (imageDc_ != nullptr) {
        SelectObject(imageDc_, oldImage_);
        DeleteObject(image_);
        DeleteDC(imageDc_);
    }
}

void Form::CreateWindowFromDescription() {
    RECT frame{0, 0, description_.clientWidth, description_.clientHeight};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    const bool systemPlaces = description_.startUpPosition == kStartUpWindowsDefault;
    const std::wstring caption(description_.caption);
    CreateWindowExW(0, kFormClass, caption.c_str(), kFormStyle, systemPlaces ? CW_USEDEFAULT : 0,
                    systemPlaces ? CW_USEDEFAULT : 0, frame.right - frame.left, frame.bottom - frame.top,
                    nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (handle_ == nullptr) ReportInternalFault(L"窗口无法创建");
    if (description_.icon != kNoResource) {
        SendMessageW(
            handle_, WM_SETICON, ICON_BIG,
            reinterpret_cast<LPARAM>(resources_->Icon(description_.icon, GetSystemMetrics(SM_CXICON))));
        SendMessageW(
            handle_, WM_SETICON, ICON_SMALL,
            reinterpret_cast<LPARAM>(resources_->Icon(description_.icon, GetSystemMetrics(SM_CXSMICON))));
    }
    // Sized to the whole screen at least, so that no size the window takes ever drops drawing.
    CreateImage(std::max<int>(GetSystemMetrics(SM_CXVIRTUALSCREEN), description_.clientWidth),
                std::max<int>(GetSystemMetrics(SM_CYVIRTUALSCREEN), description_.clientHeight));
}

void Form::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const bool anyToolTip =
        std::ranges::any_of(description_.controls, [](auto& row) { return !row.toolTipText.empty(); });
    if (anyToolTip) {
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr, instance, nullptr);
    }
    int id = 1;
    for (const ControlDescription& row : description_.controls) {
        auto& control = *controls_.emplace_back(std::make_unique<Control>(*this, row));
        HBITMAP picture = row.picture != kNoResource ? resources_->Bitmap(row.picture) : nullptr;
        HCURSOR cursor = row.mousePointer == kMousePointerCustom && row.mouseIcon != kNoResource
                             ? resources_->Cursor(row.mouseIcon)
                             : nullptr;
        control.SetImages(picture, cursor);
        int width = row.width;
        int height = row.height;
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP;
        DWORD exStyle = 0;
        const wchar_t* windowClass = kPictureBoxClass;
        if (row.kind == ControlKind::CommandButton) {
            windowClass = L"BUTTON";
            style |= BS_PUSHBUTTON;
        } else if (row.borderStyle == 1) {
            exStyle |= WS_EX_CLIENTEDGE;
        }
        if (row.autoSize && picture != nullptr) {
            BITMAP info;
            GetObjectW(picture, sizeof info, &info);
            RECT outer{0, 0, info.bmWidth, info.bmHeight};
            AdjustWindowRectEx(&outer, style, FALSE, exStyle);
            width = outer.right - outer.left;
            height = outer.bottom - outer.top;
        }
        const std::wstring caption(row.caption);
        HWND window =
            CreateWindowExW(exStyle, windowClass, caption.c_str(), style, row.left, row.top, width, height,
                            handle_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, &control);
        if (window == nullptr) ReportInternalFault(L"控件无法创建");
        control.Attach(window);
        if (row.kind == ControlKind::CommandButton) {
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                         FALSE);
        }
        // Each control goes beneath every one made before it, whatever the system's own habit.
        SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (!row.toolTipText.empty()) {
            std::wstring text(row.toolTipText);
            TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE,
                           .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                           .hwnd = handle_,
                           .uId = reinterpret_cast<UINT_PTR>(window),
                           .lpszText = text.data()};
            SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
        if (row.index != kNoIndex) {
            auto found = std::ranges::find(arrays_, row.name, [](auto& array) { return array->Name(); });
            ControlArray& array = found != arrays_.end()
                                      ? **found
                                      : *arrays_.emplace_back(std::make_unique<ControlArray>(row.name));
            array.Add(control);
        }
    }
}

ControlArray& Form::Array(std::string_view name) {
    for (auto& array : arrays_)
        if (array->Name() == name) return *array;
    ReportInternalFault(L"未知的控件数组 " + std::wstring(name.begin(), name.end()));
}

Control& Form::Item(std::string_view name) {
    for (auto& control : controls_)
        if (control->Row().name == name && control->Row().index == kNoIndex) return *control;
    ReportInternalFault(L"未知的控件 " + std::wstring(name.begin(), name.end()));
}

void Form::CreateImage(int width, int height) {
    HDC screen = GetDC(nullptr);
    imageDc_ = CreateCompatibleDC(screen);
    image_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    if (imageDc_ == nullptr || image_ == nullptr) ReportInternalFault(L"窗口图像无法创建");
    oldImage_ = static_cast<HBITMAP>(SelectObject(imageDc_, image_));
    imageWidth_ = width;
    imageHeight_ = height;
    RECT all{0, 0, width, height};
    HBRUSH background = CreateSolidBrush(ToColorRef(description_.backColor));
    FillRect(imageDc_, &all, background);
    DeleteObject(background);
}

void Form::GrowImage(int width, int height) {
    if (width <= imageWidth_ && height <= imageHeight_) return;
    HDC oldDc = imageDc_;
    HBITMAP oldBitmap = image_;
    HBITMAP oldSelected = oldImage_;
    const int oldWidth = imageWidth_;
    const int oldHeight = imageHeight_;
    CreateImage(std::max(width, imageWidth_), std::max(height, imageHeight_));
    BitBlt(imageDc_, 0, 0, oldWidth, oldHeight, oldDc, 0, 0, SRCCOPY);
    SelectObject(oldDc, oldSelected);
    DeleteObject(oldBitmap);
    DeleteDC(oldDc);
}

Status Form::Line(int flags, Single x1, Single y1, Single x2, Single y2, OleColor color) {
    if ((flags & ~kLineColorGiven) != 0 || !IsPixel(x1) || !IsPixel(y1) || !IsPixel(x2) || !IsPixel(y2))
        return static_cast<Status>(ErrorNumber::InvalidProcedureCall);
    if (handle_ == nullptr) return static_cast<Status>(ErrorNumber::MethodFailed);
    const COLORREF ink = ToColorRef((flags & kLineColorGiven) ? color : description_.foreColor);
    const POINT from{std::lround(x1), std::lround(y1)};
    const POINT to{std::lround(x2), std::lround(y2)};
    HDC dc = description_.autoRedraw ? imageDc_ : GetDC(handle_);
    HPEN pen = CreatePen(PS_SOLID, 1, ink);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    SetPixel(dc, to.x, to.y, ink);  // LineTo leaves the last point out
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    if (description_.autoRedraw) {
        RECT touched{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                     std::max(from.y, to.y) + 1};
        InvalidateRect(handle_, &touched, FALSE);
    } else {
        ReleaseDC(handle_, dc);
    }
    return kStatusOk;
}

void Form::LoadAndShow() {
    if (description_.onLoad) Dispatch([&] { description_.onLoad(*this); });
    if (IsEnding()) return;
    lastFocus_ = FirstInTabOrder();
    const int show = description_.windowState == kWindowStateMaximized   ? SW_SHOWMAXIMIZED
                     : description_.windowState == kWindowStateMinimized ? SW_SHOWMINIMIZED
                                                                         : SW_SHOWNORMAL;
    ShowWindow(handle_, show);
    UpdateWindow(handle_);
    if (lastFocus_ != nullptr && GetActiveWindow() == handle_) SetFocus(lastFocus_);
}

std::vector<HWND> Form::TabOrder() const {
    std::vector<const Control*> order;
    for (auto& control : controls_)
        if (control->Handle() != nullptr) order.push_back(control.get());
    std::ranges::stable_sort(order, {}, [](const Control* control) { return control->Row().tabIndex; });
    std::vector<HWND> handles;
    for (const Control* control : order)
        if (IsWindowVisible(control->Handle()) && IsWindowEnabled(control->Handle()))
            handles.push_back(control->Handle());
    return handles;
}

HWND Form::FirstInTabOrder() const {
    auto order = TabOrder();
    return order.empty() ? nullptr : order.front();
}

void Form::MoveFocus(bool backwards) {
    auto order = TabOrder();
    if (order.empty()) return;
    auto current = std::ranges::find(order, GetFocus());
    std::size_t next = 0;
    if (current != order.end()) {
        const std::size_t at = static_cast<std::size_t>(current - order.begin());
        next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    } else if (backwards) {
        next = order.size() - 1;
    }
    // Focus moved from the keyboard shows its focus rectangle, as in a dialog.
    SendMessageW(handle_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(order[next]);
}

void Form::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle_, &paint);
    const RECT& area = paint.rcPaint;
    if (description_.autoRedraw) {
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, imageDc_, area.left,
               area.top, SRCCOPY);
    } else {
        HBRUSH background = CreateSolidBrush(ToColorRef(description_.backColor));
        FillRect(dc, &area, background);
        DeleteObject(background);
    }
    EndPaint(handle_, &paint);
}

void Form::ReflectCommand(HWND source, unsigned code) {
    if (source == nullptr || code != BN_CLICKED || GetParent(source) != handle_) return;
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(source, GWLP_USERDATA));
    if (control != nullptr && control->Row().onClick) Dispatch([&] { control->Row().onClick(*this); });
}

std::intptr_t Form::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SIZE:
            GrowImage(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_COMMAND:
            ReflectCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE && IsChild(handle_, GetFocus())) lastFocus_ = GetFocus();
            break;
        case WM_SETFOCUS:
            if (HWND target =
                    lastFocus_ != nullptr && IsWindow(lastFocus_) ? lastFocus_ : FirstInTabOrder()) {
                SetFocus(target);
                return 0;
            }
            break;
        case WM_DESTROY:
            if (endsProgram_) PostQuitMessage(0);
            break;
        case WM_NCDESTROY: {
            HWND window = handle_;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            handle_ = nullptr;
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace runtime
