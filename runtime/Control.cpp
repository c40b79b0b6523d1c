/*
 * A control's position is read by mapping its window's screen rectangle into its parent's client
 * pixels. Every write goes through Move, which fills any coordinate or size not given from that
 * same rectangle. It then places the window without changing the stacking order. Bad values and
 * failed Win32 calls raise run-time errors rather than returning codes. ControlArray finds a copy
 * by scanning its copies for the requested copy index.
 */
#include "Control.h"

#include <windows.h>

#include <cmath>
#include <cstdint>

#include "RuntimeError.h"

namespace runtime {
namespace {

// Non-finite values and values beyond ±1e6 raise an error. Other values are rounded to the nearest
// pixel, with halves away from zero, so 81.5 becomes 82.
int ToPixels(Single value) {
    if (!std::isfinite(value) || std::fabs(value) > 1e6f) Raise(ErrorNumber::InvalidPropertyValue);
    return static_cast<int>(std::lround(value));
}

// The control's rectangle in its parent's client pixels.
RECT ParentRect(HWND handle) {
    RECT rect;
    if (handle == nullptr || !GetWindowRect(handle, &rect)) Raise(ErrorNumber::MethodFailed);
    // The RECT is treated as two POINTs, so both corners are converted from screen to the parent's
    // client coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(handle), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void Place(HWND handle, const RECT& rect) {
    // SWP_NOZORDER keeps the stacking order the rows were created in.
    if (!SetWindowPos(handle, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER))
        Raise(ErrorNumber::MethodFailed);
}

}  // namespace

Single Control::Left() const {
    return static_cast<Single>(ParentRect(handle_).left);
}

Single Control::Top() const {
    return static_cast<Single>(ParentRect(handle_).top);
}

void Control::SetLeft(Single left) {
    // Only left is passed, so Move keeps top, width and height from the current rectangle.
    Move(left);
}

void Control::SetTop(Single top) {
    // Move takes left as a required argument, so the current left is read and passed back
    // unchanged.
    RECT rect = ParentRect(handle_);
    Move(static_cast<Single>(rect.left), top);
}

void Control::Move(Single left, std::optional<Single> top, std::optional<Single> width,
                   std::optional<Single> height) {
    RECT rect = ParentRect(handle_);
    RECT target;
    target.left = ToPixels(left);
    target.top = top ? ToPixels(*top) : rect.top;
    // Example: Move(282, 202) on an 82×82 tile gives the target {282, 202, 364, 284}.
    target.right = target.left + (width ? ToPixels(*width) : rect.right - rect.left);
    target.bottom = target.top + (height ? ToPixels(*height) : rect.bottom - rect.top);
    // A negative width or height is rejected before anything moves.
    if (target.right < target.left || target.bottom < target.top) Raise(ErrorNumber::InvalidPropertyValue);
    Place(handle_, target);
}

Long Control::hWnd() const {
    if (handle_ == nullptr || !IsWindow(handle_)) Raise(ErrorNumber::MethodFailed);
    // Window handles carry 32 significant bits on every Windows, also in 64-bit processes.
    return static_cast<Long>(reinterpret_cast<std::intptr_t>(handle_));
}

Control& ControlArray::operator()(Integer index) const {
    // This is a linear scan; if two copies share an index, the first one added is returned.
    for (Control* copy : copies_)
        if (copy->Row().index == index.Value()) return *copy;
    Raise(ErrorNumber::ControlArrayElementMissing);
}

}  // namespace runtime
