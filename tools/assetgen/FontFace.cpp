/*
 * Wraps one FreeType library and one face, released together by Handles, and renders single glyphs
 * into 8-bit grey coverage bitmaps placed on a y-down canvas. RenderAt sets the pixel size and
 * shifts the outline by the fractional part of the pen and baseline, and the whole-pixel part
 * becomes the bitmap origin. RenderFitted loads a large unhinted outline, scales it separately in
 * x and y to fill a box minus its insets, and renders it there. Both change the face's size and
 * transform, so each call sets them itself rather than relying on an earlier one.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace assetgen {
namespace {

// Outline precision for fitted glyphs; the outline is rescaled afterwards anyway.
constexpr int kFitLoadSize = 256;

void Check(FT_Error error, const char* what) {
    // Any nonzero FreeType error becomes an exception that names the step.
    if (error != 0) throw std::runtime_error(std::string("FreeType: ") + what + " failed");
}

int FloorDiv64(int value) {
    // Divides a 26.6 fixed-point value by 64, rounding toward minus infinity: -1 gives -1 and 130
    // gives 2, so value minus result times 64 is always in 0..63.
    return value >= 0 ? value / 64 : -((-value + 63) / 64);
}

GlyphInk CopyBitmap(const FT_GlyphSlot slot, int originX, int originY) {
    const FT_Bitmap& bitmap = slot->bitmap;
    // Only grey bitmaps hold one byte per pixel, which is the layout the copy below expects.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) throw std::runtime_error("FreeType: not a grey bitmap");
    GlyphInk ink;
    ink.left = originX + slot->bitmap_left;
    // bitmap_top counts upward from the origin, so it is subtracted on a y-down canvas.
    ink.top = originY - slot->bitmap_top;
    ink.width = static_cast<int>(bitmap.width);
    ink.rows = static_cast<int>(bitmap.rows);
    ink.coverage.resize(static_cast<std::size_t>(ink.width) * ink.rows);
    for (int y = 0; y < ink.rows; ++y) {
        // Rows are pitch bytes apart in FreeType's buffer but width bytes apart in coverage, so
        // each row is copied separately.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + ink.width, ink.coverage.begin() + static_cast<std::ptrdiff_t>(y) * ink.width);
    }
    return ink;
}

}  // namespace

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The face is released before the library it was created from.
    ~Handles() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// If opening the face throws, the already constructed handles_ is still destroyed and frees the
// library.
FontFace::FontFace(const std::string& path, int faceIndex) : handles_(std::make_unique<Handles>()) {
    Check(FT_Init_FreeType(&handles_->library), "init");
    Check(FT_New_Face(handles_->library, path.c_str(), faceIndex, &handles_->face), "open font");
}

FontFace::~FontFace() = default;

std::string FontFace::FamilyName() const {
    // A face with no family name yields an empty string.
    return handles_->face->family_name ? handles_->face->family_name : "";
}

GlyphInk FontFace::RenderAt(char32_t codepoint, int pixelSize, int penX64, int baselineY64) const {
    FT_Face face = handles_->face;
    Check(FT_Set_Pixel_Sizes(face, 0, pixelSize), "set size");
    // The pen splits into a whole-pixel origin and a 0..63 remainder: penX64 100 gives origin 1
    // and a shift of 36/64 px.
    const int originX = FloorDiv64(penX64);
    const int originY = FloorDiv64(baselineY64);
    // FreeType's y axis points up: a baseline lower on the canvas is a negative shift.
    FT_Vector delta{penX64 - originX * 64, -(baselineY64 - originY * 64)};
    // The transform applies only to the load below and is reset before Check can throw, so later
    // loads are not shifted.
    FT_Set_Transform(face, nullptr, &delta);
    const FT_Error error =
        FT_Load_Char(face, codepoint, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER);
    FT_Set_Transform(face, nullptr, nullptr);
    Check(error, "render glyph");
    return CopyBitmap(face->glyph, originX, originY);
}

GlyphInk FontFace::RenderFitted(char32_t codepoint, const InkBox& box, int insetX64, int insetY64) const {
    FT_Face face = handles_->face;
    Check(FT_Set_Pixel_Sizes(face, 0, kFitLoadSize), "set size");
    // A transform left over from another call would distort the bounds measured below.
    FT_Set_Transform(face, nullptr, nullptr);
    Check(FT_Load_Char(face, codepoint, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING), "load glyph");
    FT_Outline& outline = face->glyph->outline;
    FT_BBox bounds;
    Check(FT_Outline_Get_BBox(&outline, &bounds), "measure glyph");

    // The target size is in 1/64 px: box width 8 with inset 16 gives 8*64 - 32 = 480.
    const double width64 = box.width * 64.0 - 2 * insetX64;
    const double height64 = box.height * 64.0 - 2 * insetY64;
    // These are 16.16 fixed-point factors, with x and y scaled separately so the shape fills the
    // box: a 480 target over 960 bounds gives 0.5, or 32768.
    const FT_Matrix scale{std::lround(width64 / (bounds.xMax - bounds.xMin) * 65536.0), 0, 0,
                          std::lround(height64 / (bounds.yMax - bounds.yMin) * 65536.0)};
    // Moving the bounds' bottom-left corner to the origin first makes the scaled outline start at
    // 0,0.
    FT_Outline_Translate(&outline, -bounds.xMin, -bounds.yMin);
    FT_Outline_Transform(&outline, &scale);
    // Origin at the box's bottom-left corner.
    FT_Outline_Translate(&outline, insetX64, insetY64);
    Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), "render glyph");
    // The outline's origin is the box's bottom-left corner, so the canvas origin is the box's left
    // column and its bottom edge at y = top + height.
    return CopyBitmap(face->glyph, box.left, box.top + box.height);
}

}  // namespace assetgen
