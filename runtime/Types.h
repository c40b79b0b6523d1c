// The value types that handlers see: 16-bit Integer, 32-bit Long, Single and Double floats.
#pragma once

#include <cstdint>

#include "Integer.h"

namespace runtime {

using Long = std::int32_t;
using Single = float;
using Double = double;

// A colour as the window description stores it: 0x00BBGGRR, or 0x800000nn for system colour nn.
using OleColor = std::uint32_t;

constexpr OleColor SystemColor(int index) {
    return 0x80000000u | static_cast<OleColor>(index);
}
constexpr OleColor Rgb(int r, int g, int b) {
    return static_cast<OleColor>(r) | static_cast<OleColor>(g) << 8 | static_cast<OleColor>(b) << 16;
}

// The system colours that descriptions name, by their index in the system's colour table.
inline constexpr OleColor kColorWindow = SystemColor(5);
inline constexpr OleColor kColorWindowText = SystemColor(8);
inline constexpr OleColor kColorButtonFace = SystemColor(15);
inline constexpr OleColor kColorButtonText = SystemColor(18);

}  // namespace runtime
