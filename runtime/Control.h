// A control of a built window, as handlers see it: its position in the window's pixels and its
// window handle as a number. Every failed operation raises a run-time error.
//
// <windows.h> stays out of this header: handlers see only the runtime's own types, and Win32 stays
// inside the engine, which reaches the control's window as a friend (FormInternals.h).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Description.h"

struct HWND__;

namespace runtime {

class Form;

class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Single Left() const;
    Single Top() const;
    void SetLeft(Single left);
    void SetTop(Single top);
    // Missing arguments leave that coordinate or size as it is.
    void Move(Single left, std::optional<Single> top = {}, std::optional<Single> width = {},
              std::optional<Single> height = {});
    Long hWnd() const;

    const ControlDescription& Row() const { return row_; }
    Form& Owner() const { return form_; }

  private:
    friend class Form;
    friend class PictureBox;
    friend struct FormInternals;

    Control(Form& form, const ControlDescription& row) : form_(form), row_(row) {}
    void Attach(HWND__* handle) { handle_ = handle; }

    Form& form_;
    const ControlDescription& row_;
    HWND__* handle_ = nullptr;
};

// The copies of one control array, looked up by copy index.
class ControlArray {
  public:
    explicit ControlArray(std::string_view name) : name_(name) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    std::string_view Name() const { return name_; }
    // A missing copy raises ControlArrayElementMissing.
    Control& operator()(Integer index) const;

  private:
    friend class Form;
    void Add(Control& copy) { copies_.push_back(&copy); }

    std::string_view name_;
    std::vector<Control*> copies_;
};

}  // namespace runtime
