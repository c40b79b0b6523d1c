/*
 * A form is built in two steps, its window first and then its controls, and it is shown by
 * LoadAndShow only after the load handler has run. All window messages pass through HandleMessage,
 * which records the handle, paints, grows the image, reflects button clicks and keeps the focus.
 * With autoRedraw set, Line draws into a persistent image sized to at least the screen, and
 * painting copies from it. Focus is handed to FocusOrder, which remembers the focused control
 * across deactivation. On destroy, the form unties its buttons and, unless it is being dropped by
 * its destructor, ends the message loop.
 */
#include "Form.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "FocusOrder.h"
#include "FormInternals.h"
#include "Gdi.h"
#include "PersistentImage.h"
#include "PictureBox.h"
#include "Program.h"
#include "ResourceCache.h"
#include "WindowClasses.h"
#include "WindowObject.h"

namespace runtime {
namespace {

// WS_CLIPCHILDREN keeps the form's painting from drawing over its controls.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// This uses the same bound as Control's pixel conversion, so Line accepts exactly the coordinates
// controls do.
bool IsPixel(Single value) {
    return std::isfinite(value) && std::fabs(value) <= 1e6f;
}

}  // namespace

std::unique_ptr<Form> FormInternals::Build(const FormDescription& description) {
    std::unique_ptr<Form> form(new Form(description));
    form->CreateWindowFromDescription();
    form->CreateControls();
    return form;
}

Form::Form(const FormDescription& description)
    : description_(description),
      resources_(std::make_unique<ResourceCache>()),
      focus_(std::make_unique<FocusOrder>(controls_)) {}

Form::~Form() {
    // Destroying the window here must not end the program: one that goes on (a test that builds and
    // drops forms) would get WM_QUIT.
    endsProgram_ = false;
    // DestroyWindow sends WM_DESTROY, so OnDestroy runs with endsProgram_ already cleared and
    // posts no quit.
    if (handle_ != nullptr) DestroyWindow(handle_);
}

void Form::CreateWindowFromDescription() {
    // The client size is widened by the frame and caption of kFormStyle, so the client area comes
    // out at exactly 792×566.
    RECT frame{0, 0, description_.clientWidth, description_.clientHeight};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    const bool systemPlaces = description_.startUpPosition == StartUpPosition::WindowsDefault;
    const std::wstring caption(description_.caption);
    // this is passed as the creation parameter, and handle_ is set at WM_NCCREATE during this
    // call. That is why success is judged by handle_ below and not by the return value.
    CreateWindowExW(0, kFormClass, caption.c_str(), kFormStyle, systemPlaces ? CW_USEDEFAULT : 0,
                    systemPlaces ? CW_USEDEFAULT : 0, frame.right - frame.left, frame.bottom - frame.top,
                    nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (handle_ == nullptr) ReportInternalFault(L"窗口无法创建");
    if (description_.icon != kNoResource) SetIcons();
    // Sized to the whole screen at least, so that no size the window takes ever drops drawing.
    image_ = std::make_unique<PersistentImage>(
        std::max<int>(GetSystemMetrics(SM_CXVIRTUALSCREEN), description_.clientWidth),
        std::max<int>(GetSystemMetrics(SM_CYVIRTUALSCREEN), description_.clientHeight),
        description_.backColor);
}

void Form::SetIcons() {
    // The big icon is requested at the system icon width and the small one at the small icon
    // width, both from the same icon group.
    for (auto [which, size] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        HICON icon = resources_->Icon(description_.icon, GetSystemMetrics(size));
        SendMessageW(handle_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
}

ControlArray& Form::Array(std::string_view name) {
    for (auto& array : arrays_)
        if (array->Name() == name) return *array;
    // An unknown array name is a fault in the description, so it is reported as an internal fault
    // and not raised as a run-time error.
    ReportInternalFault(L"未知的控件数组 " + std::wstring(name.begin(), name.end()));
}

Control& Form::Item(std::string_view name) {
    for (auto& control : controls_)
        if (control->Row().name == name && control->Row().index == kNoIndex) return *control;
    ReportInternalFault(L"未知的控件 " + std::wstring(name.begin(), name.end()));
}

Status Form::Line(int flags, Single x1, Single y1, Single x2, Single y2, OleColor color) {
    // Unknown flag bits or out-of-range coordinates return an error status instead of raising;
    // DrawBoardGrid turns that status into an error through Check.
    if ((flags & ~kLineColorGiven) != 0 || !IsPixel(x1) || !IsPixel(y1) || !IsPixel(x2) || !IsPixel(y2))
        return static_cast<Status>(ErrorNumber::InvalidProcedureCall);
    if (handle_ == nullptr) return static_cast<Status>(ErrorNumber::MethodFailed);
    // Without the colour flag, the form's foreColor is used.
    const COLORREF ink = ToColorRef((flags & kLineColorGiven) ? color : description_.foreColor);
    const POINT from{std::lround(x1), std::lround(y1)};
    const POINT to{std::lround(x2), std::lround(y2)};
    // With autoRedraw the line goes into the image. Otherwise it is drawn straight onto the
    // window, and OnPaint's backColor fill covers it at the next paint.
    HDC dc = description_.autoRedraw ? image_->Dc() : GetDC(handle_);
    {
        OwnedPen pen(CreatePen(PS_SOLID, 1, ink));
        Selection selected(dc, pen.Get());
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
        SetPixel(dc, to.x, to.y, ink);  // LineTo leaves the last point out
    }
    if (description_.autoRedraw) {
        // The end pixel is included by the +1. The line (200,120)–(200,530) invalidates {200, 120,
        // 201, 531}, and OnPaint then copies that strip from the image.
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
    // If the load handler ended the program, the window is never shown.
    if (IsEnding()) return;
    HWND first = focus_->First();
    // The first focusable control is remembered so that WM_SETFOCUS can give it the focus.
    focus_->Remember(first);
    const int show = description_.windowState == WindowState::Maximized   ? SW_SHOWMAXIMIZED
                     : description_.windowState == WindowState::Minimized ? SW_SHOWMINIMIZED
                                                                          : SW_SHOWNORMAL;
    ShowWindow(handle_, show);
    UpdateWindow(handle_);
    // The focus is set only if this form actually became the active window.
    if (first != nullptr && GetActiveWindow() == handle_) SetFocus(first);
}

void Form::MoveFocus(bool backwards) {
    HWND next = focus_->Next(GetFocus(), backwards);
    if (next == nullptr) return;
    // Focus moved from the keyboard shows its focus rectangle, as in a dialog.
    SendMessageW(handle_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(next);
}

std::intptr_t Form::HandleMessage(HWND window, unsigned message, std::uintptr_t wParam,
                                  std::intptr_t lParam) {
    switch (message) {
        case WM_NCCREATE:
            // This arrives inside CreateWindowExW, before it returns, so the handle is known from
            // the very first messages.
            handle_ = window;
            break;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel; erasing first would flicker
        case WM_PAINT:
            return OnPaint();
        case WM_SIZE:
            // For WM_SIZE, lParam carries the new client width in its low word and the height in
            // its high word.
            return OnSize(LOWORD(lParam), HIWORD(lParam));
        case WM_COMMAND:
            // For WM_COMMAND, lParam is the sending control's window and the high word of wParam
            // is the notification code.
            return OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam));
            break;
        case WM_SETFOCUS:
            // When no control can take the focus, the default handling keeps it on the form.
            if (RestoreFocus()) return 0;
            break;
        case WM_DESTROY:
            OnDestroy();
            break;
        case WM_NCDESTROY:
            // The handle is cleared so the destructor does not destroy the window a second time.
            handle_ = nullptr;
            break;
    }
    // Messages handled above fall through to the default procedure unless they returned early.
    return DefWindowProcW(window, message, wParam, lParam);
}

std::intptr_t Form::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle_, &paint);
    const RECT& area = paint.rcPaint;
    if (description_.autoRedraw) {
        // Only the invalid area is copied, from the same coordinates in the image.
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, image_->Dc(),
               area.left, area.top, SRCCOPY);
    } else {
        // Without a persistent image, only the background colour is painted, so earlier drawing is
        // lost.
        FillWithColor(dc, area, description_.backColor);
    }
    EndPaint(handle_, &paint);
    return 0;
}

// Grows the persistent image to the new client size, keeping what it holds; it never shrinks.
std::intptr_t Form::OnSize(int width, int height) {
    // Sizes that come while the window is being created are covered by the image made after it.
    if (image_ == nullptr || (width <= image_->Width() && height <= image_->Height())) return 0;
    // Example: an image of 1920×1080 and a new size of 2560×900 give a 2560×1080 image, with the
    // old content copied at (0, 0).
    auto grown = std::make_unique<PersistentImage>(
        std::max(width, image_->Width()), std::max(height, image_->Height()), description_.backColor);
    BitBlt(grown->Dc(), 0, 0, image_->Width(), image_->Height(), image_->Dc(), 0, 0, SRCCOPY);
    image_ = std::move(grown);
    return 0;
}

// A button's click, reflected to its control; only buttons are tied to a Control.
std::intptr_t Form::OnCommand(HWND source, unsigned code) {
    // Only clicks from the form's direct child buttons are handled.
    if (source == nullptr || code != BN_CLICKED || GetParent(source) != handle_) return 0;
    auto* control = ObjectOf<Control>(source);
    if (control != nullptr && control->Row().onClick) Dispatch([&] { control->Row().onClick(*this); });
    return 0;
}

void Form::OnActivate(unsigned state) {
    // The focused child is remembered when the form is deactivated, so reactivation returns the
    // focus to it.
    if (state == WA_INACTIVE && IsChild(handle_, GetFocus())) focus_->Remember(GetFocus());
}

bool Form::RestoreFocus() {
    HWND target = focus_->ToRestore();
    if (target == nullptr) return false;
    SetFocus(target);
    return true;
}

void Form::OnDestroy() {
    // The buttons still exist here, and their procedure is not ours to clear them at WM_NCDESTROY.
    for (auto& control : controls_) {
        // Controls of other kinds and buttons without a window are skipped.
        if (control->Row().kind != ControlKind::CommandButton || control->handle_ == nullptr) continue;
        UntieObject(control->handle_);
        control->Attach(nullptr);
    }
    // The quit is posted only when the window is destroyed while the form lives on, as when the
    // user closes it.
    if (endsProgram_) PostQuitMessage(0);
}

}  // namespace runtime
