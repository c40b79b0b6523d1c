/*
 * Renders every glyph placement from the rules layout into one grey coverage grid the size of the
 * rules picture. Fitted placements go through RenderFitted, and natural ones go through RenderAt
 * at the rules pixel size. The grid is then written as a bottom-up 24-bit .bmp in which coverage
 * lowers the red and green channels of white.
 */
#include "RulesPicture.h"

#include <algorithm>

#include "BmpHeaders.h"
#include "RulesLayout.h"

namespace assetgen {
namespace {

// 2835 pixels per metre is about 72 dots per inch.
constexpr std::int32_t kPixelsPerMetre = 2835;

class Coverage {
  public:
    // The grid starts with no coverage, which becomes white in the output.
    Coverage() : values_(static_cast<std::size_t>(kRulesWidth) * kRulesHeight, 0) {}

    // Neighbouring glyphs may share a fringe column; the darker coverage wins.
    void Draw(const GlyphInk& ink) {
        for (int y = 0; y < ink.rows; ++y) {
            for (int x = 0; x < ink.width; ++x) {
                const int cx = ink.left + x;
                const int cy = ink.top + y;
                // Ink outside the picture is clipped pixel by pixel instead of failing.
                if (cx < 0 || cy < 0 || cx >= kRulesWidth || cy >= kRulesHeight) continue;
                std::uint8_t& value = values_[static_cast<std::size_t>(cy) * kRulesWidth + cx];
                // Taking the maximum rather than the sum keeps overlapping fringes within 0..255.
                value = std::max(value, ink.At(x, y));
            }
        }
    }

    std::uint8_t At(int x, int y) const { return values_[static_cast<std::size_t>(y) * kRulesWidth + x]; }

  private:
    std::vector<std::uint8_t> values_;
};

}  // namespace

Bytes MakeRulesBmp(const FontFace& font) {
    Coverage coverage;
    for (const GlyphPlacement& glyph : LayOutRules()) {
        coverage.Draw(glyph.fitted
                          ? font.RenderFitted(glyph.codepoint, glyph.box, glyph.insetX64, glyph.insetY64)
                          : font.RenderAt(glyph.codepoint, kRulesPixelSize, glyph.penX64, glyph.baselineY64));
    }

    // 550 pixels of 3 bytes each make 1650 bytes, padded to 1652.
    const std::uint32_t stride = RowStride(kRulesWidth, 24);
    const std::uint32_t imageSize = stride * kRulesHeight;
    ByteWriter out;
    WriteFileHeader(out, imageSize);
    WriteInfoHeader(out, {.width = kRulesWidth,
                          .height = kRulesHeight,
                          .bitCount = 24,
                          .imageSize = imageSize,
                          .pixelsPerMetre = kPixelsPerMetre});
    // The info header's positive height means rows are stored bottom row first.
    for (int y = kRulesHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kRulesWidth; ++x) {
            const std::uint32_t level = 255u - coverage.At(x, y);  // blue over white
            // Bytes go in blue, green, red order, and blue stays full, so full coverage gives pure
            // blue and none gives white.
            out.U8(255);
            out.U8(level);
            out.U8(level);
        }
        // Each row gets 2 padding bytes, which bring it up to the stride.
        out.Zeros(stride - kRulesWidth * 3);
    }
    return out.Data();
}

}  // namespace assetgen
