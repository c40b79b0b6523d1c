// The picture box control: shows its picture and its cursor, takes the focus and raises MouseDown.
// The engine's object behind one picture box window; handlers see its Control.
#pragma once

#include <windows.h>

#include "Control.h"

namespace runtime {

class PictureBox {
  public:
    // The picture and the cursor are shared with other controls and owned by the form.
    PictureBox(Control& control, HBITMAP picture, HCURSOR cursor)
        : control_(control), picture_(picture), cursor_(cursor) {}
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    LRESULT OnPaint(HWND window);
    bool OnSetCursor(WORD hitTest);
    LRESULT OnMouseDown(HWND window, int button, WPARAM keys, LPARAM position);
    LRESULT OnMouseUp(HWND window, WPARAM keys);
    LRESULT PassToSystem(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnWindowPosChanging(WINDOWPOS& position);

    Control& control_;
    HBITMAP picture_;
    HCURSOR cursor_;
    // Calls into the system under way that may run its window-move loop on the control. Counted:
    // such calls nest, and each may end its loop in its own way.
    int systemMoves_ = 0;
};

}  // namespace runtime
