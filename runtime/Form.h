// A window built from its description, with its controls, control arrays and persistent image, as
// handlers see it.
//
// <windows.h> stays out of this header: handlers see only the runtime's own types, and Win32 stays
// inside the engine. Building, showing and the message routing are private; the window classes, the
// start routine and the runtime's own tests reach them through FormInternals.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Control.h"
#include "Description.h"
#include "RuntimeError.h"

struct HWND__;

namespace runtime {

class FocusOrder;
class PersistentImage;
class PictureBox;
class ResourceCache;

class Form {
  public:
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormDescription& Description() const { return description_; }

    // The control array or single control of that name; an unknown name is a fault of the
    // program's own description and is reported as such.
    ControlArray& Array(std::string_view name);
    Control& Item(std::string_view name);

    // Draws from (x1, y1) to (x2, y2), both ends included, one pixel wide, into the persistent
    // image when AutoRedraw is on, else straight onto the window. Flags: kLineColorGiven takes
    // the colour argument, otherwise the window's ForeColor. Returns a failure status, not raises.
    static constexpr int kLineColorGiven = 4;
    Status Line(int flags, Single x1, Single y1, Single x2, Single y2, OleColor color);

  private:
    friend struct FormInternals;

    explicit Form(const FormDescription& description);
    void CreateWindowFromDescription();
    void SetIcons();
    void CreateControls();
    void CreateToolTip();
    void AddToArray(Control& control);
    void LoadAndShow();
    void MoveFocus(bool backwards);

    std::intptr_t HandleMessage(HWND__* window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam);
    std::intptr_t OnPaint();
    std::intptr_t OnSize(int width, int height);
    std::intptr_t OnCommand(HWND__* source, unsigned code);
    void OnActivate(unsigned state);
    bool RestoreFocus();
    void OnDestroy();

    const FormDescription& description_;
    HWND__* handle_ = nullptr;
    HWND__* toolTip_ = nullptr;
    std::unique_ptr<ResourceCache> resources_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<PictureBox>> pictureBoxes_;
    std::vector<std::unique_ptr<ControlArray>> arrays_;
    std::unique_ptr<FocusOrder> focus_;
    std::unique_ptr<PersistentImage> image_;
    bool endsProgram_ = false;
};

}  // namespace runtime
