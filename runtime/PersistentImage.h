// A window's persistent image: a bitmap kept selected into its own memory DC for as long as the
// image lives, so drawing goes on while the window is hidden or covered.
#pragma once

#include <windows.h>

#include "Types.h"

namespace runtime {

class PersistentImage {
  public:
    // Filled with the background colour. A failure ends the program.
    PersistentImage(int width, int height, OleColor background);
    ~PersistentImage();
    PersistentImage(const PersistentImage&) = delete;
    PersistentImage& operator=(const PersistentImage&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    int width_;
    int height_;
};

}  // namespace runtime
