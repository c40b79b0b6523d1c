// A control of a built window, as handlers see it: its position in the window's pixels and its
// window handle. Every failed operation raises a run-time error.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Description.h"

struct HWND__;
struct HBITMAP__;
struct HICON__;

namespace runtime {

class Form;

class Control {
  public:
    Control(Form& form, const ControlDescription& row) : form_(form), row_(row) {}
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
    HWND__* Handle() const { return handle_; }
    void Attach(HWND__* handle) { handle_ = handle; }
    // While a call into the system that may run its window-move loop on the control is under way.
    // Counted: such calls nest, and each may end its loop in its own way.
    bool InSystemMove() const { return systemMoves_ > 0; }
    void EnterSystemMove() { ++systemMoves_; }
    void LeaveSystemMove() { --systemMoves_; }
    // Shared with every control that shows the same resource; owned by the form.
    HBITMAP__* Picture() const { return picture_; }
    HICON__* Cursor() const { return cursor_; }
    void SetImages(HBITMAP__* picture, HICON__* cursor) {
        picture_ = picture;
        cursor_ = cursor;
    }

  private:
    Form& form_;
    const ControlDescription& row_;
    HWND__* handle_ = nullptr;
    HBITMAP__* picture_ = nullptr;
    HICON__* cursor_ = nullptr;
    int systemMoves_ = 0;
};

// The copies of one control array, looked up by copy index.
class ControlArray {
  public:
    explicit ControlArray(std::string_view name) : name_(name) {}
    std::string_view Name() const { return name_; }
    void Add(Control& copy) { copies_.push_back(&copy); }

    // A missing copy raises ControlArrayElementMissing.
    Control& operator()(Integer index) const;

  private:
    std::string_view name_;
    std::vector<Control*> copies_;
};

}  // namespace runtime
