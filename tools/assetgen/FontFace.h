#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

// 8-bit coverage bitmap placed on a canvas: (left, top) is its top-left pixel, y down.
struct GlyphInk {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;  // rows * width, top row first

    std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// Pixel rectangle the ink of a fitted glyph must fill exactly.
struct InkBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One face of a font file, rendered anti-aliased.
class FontFace {
  public:
    FontFace(const std::string& path, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    std::string FamilyName() const;

    // Natural outline at pixelSize, pen and baseline in 1/64 px; hinted vertically only, so
    // horizontal sub-pixel positions survive.
    GlyphInk RenderAt(char32_t codepoint, int pixelSize, int penX64, int baselineY64) const;

    // Unhinted outline stretched so its bounds sit inset64 (1/64 px) inside each side of box.
    GlyphInk RenderFitted(char32_t codepoint, const InkBox& box, int insetX64, int insetY64) const;

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace assetgen
