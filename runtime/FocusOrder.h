// The keyboard focus of a form: its controls in tab order, and the control that had the focus
// when the form last lost the activation, to give it back.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "Control.h"

namespace runtime {

class FocusOrder {
  public:
    explicit FocusOrder(const std::vector<std::unique_ptr<Control>>& controls) : controls_(controls) {}

    // Null wherever no control can take the focus.
    HWND First() const;
    // The control after current in tab order, or before it; from outside the order the first or the last.
    HWND Next(HWND current, bool backwards) const;

    void Remember(HWND control) { remembered_ = control; }
    // The control remembered while it exists, else the first.
    HWND ToRestore() const;

  private:
    // Visible and enabled controls, by tab index; equal indexes keep row order.
    std::vector<HWND> TabOrder() const;

    const std::vector<std::unique_ptr<Control>>& controls_;
    HWND remembered_ = nullptr;
};

}  // namespace runtime
