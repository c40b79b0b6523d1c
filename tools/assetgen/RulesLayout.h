#pragma once

#include <vector>

#include "FontFace.h"

namespace assetgen {

constexpr int kRulesWidth = 550;
constexpr int kRulesHeight = 100;
constexpr int kRulesPixelSize = 17;

// Where one glyph of the rules text goes. Ideographs keep the font's own shape and sit on a
// baseline; digits and punctuation are stretched into a box because the face draws them too
// small or centred for this layout.
struct GlyphPlacement {
    char32_t codepoint = 0;
    bool fitted = false;
    int penX64 = 0;
    int baselineY64 = 0;
    InkBox box;
    int insetX64 = 0;
    int insetY64 = 0;
};

std::vector<GlyphPlacement> LayOutRules();

}  // namespace assetgen
