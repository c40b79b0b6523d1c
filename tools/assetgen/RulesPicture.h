#pragma once

#include "ByteWriter.h"
#include "FontFace.h"

namespace assetgen {

// 24-bpp .bmp of the rules text, blue ink on white.
Bytes MakeRulesBmp(const FontFace& font);

}  // namespace assetgen
