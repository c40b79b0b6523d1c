// The picture box control: shows its picture and its cursor, takes the focus and raises MouseDown.
#pragma once

#include <windows.h>

namespace runtime {

LRESULT CALLBACK PictureBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace runtime
