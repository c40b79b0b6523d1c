// A window built from its description, with its controls, control arrays and persistent image.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Control.h"
#include "Description.h"
#include "RuntimeError.h"

struct HWND__;
struct HDC__;
struct HBITMAP__;

namespace runtime {

class ResourceCache;

class Form {
  public:
    // Builds the window, hidden, and then its controls in row order. Load has not run yet.
    static std::unique_ptr<Form> Build(const FormDescription& description);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormDescription& Description() const { return description_; }
    HWND__* Handle() const { return handle_; }

    // The control array or single control of that name; an unknown name is a fault of the
    // program's own description and is reported as such.
    ControlArray& Array(std::string_view name);
    Control& Item(std::string_view name);
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    // Draws from (x1, y1) to (x2, y2), both ends included, one pixel wide, into the persistent
    // image when AutoRedraw is on, else straight onto the window. Flags: kLineColorGiven takes
    // the colour argument, otherwise the window's ForeColor. Returns a failure status, not raises.
    static constexpr int kLineColorGiven = 4;
    Status Line(int flags, Single x1, Single y1, Single x2, Single y2, OleColor color);

    // Raises Load once, then shows the window as its WindowState says, focus on tab order 0.
    void LoadAndShow();
    // Moves the keyboard focus to the next control in tab order, or the previous one.
    void MoveFocus(bool backwards);

    // The window that ends the program when it is gone.
    void EndProgramWhenClosed() { endsProgram_ = true; }

    // Window procedure work, called by the runtime's message routing.
    void Attach(HWND__* handle) { handle_ = handle; }
    std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

  private:
    explicit Form(const FormDescription& description);
    void CreateWindowFromDescription();
    void CreateControls();
    void CreateImage(int width, int height);
    void GrowImage(int width, int height);
    void Paint();
    void ReflectCommand(HWND__* source, unsigned code);
    std::vector<HWND__*> TabOrder() const;
    HWND__* FirstInTabOrder() const;

    const FormDescription& description_;
    HWND__* handle_ = nullptr;
    HWND__* toolTip_ = nullptr;
    HWND__* lastFocus_ = nullptr;
    std::unique_ptr<ResourceCache> resources_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<ControlArray>> arrays_;
    HDC__* imageDc_ = nullptr;
    HBITMAP__* image_ = nullptr;
    HBITMAP__* oldImage_ = nullptr;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    bool endsProgram_ = false;
};

}  // namespace runtime
