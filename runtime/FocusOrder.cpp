/*
 * The tab order is rebuilt on every query from the form's controls that have windows. It is sorted
 * stably by tab index, then filtered to visible, enabled windows, so it never goes stale as
 * controls change.
 */
#include "FocusOrder.h"

#include <algorithm>

#include "FormInternals.h"

namespace runtime {

std::vector<HWND> FocusOrder::TabOrder() const {
    std::vector<const Control*> order;
    for (auto& control : controls_)
        if (FormInternals::Handle(*control) != nullptr) order.push_back(control.get());
    std::ranges::stable_sort(order, {}, [](const Control* control) { return control->Row().tabIndex; });
    std::vector<HWND> handles;
    for (const Control* control : order) {
        HWND window = FormInternals::Handle(*control);
        if (IsWindowVisible(window) && IsWindowEnabled(window)) handles.push_back(window);
    }
    return handles;
}

HWND FocusOrder::First() const {
    auto order = TabOrder();
    return order.empty() ? nullptr : order.front();
}

HWND FocusOrder::Next(HWND current, bool backwards) const {
    auto order = TabOrder();
    if (order.empty()) return nullptr;
    // If the current window is not in the order, for example when the form itself has focus, the
    // search finds nothing.
    auto found = std::ranges::find(order, current);
    std::size_t next = 0;
    if (found != order.end()) {
        const std::size_t at = static_cast<std::size_t>(found - order.begin());
        // Adding the size before subtracting avoids unsigned wrap-around. With 4 controls, going
        // backwards from position 0 gives (0 + 3) % 4 = 3, and going forwards from 3 gives 0.
        next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    } else if (backwards) {
        next = order.size() - 1;
    }
    return order[next];
}

HWND FocusOrder::ToRestore() const {
    // A remembered control that has since been destroyed falls back to the first in the order.
    return remembered_ != nullptr && IsWindow(remembered_) ? remembered_ : First();
}

}  // namespace runtime
