#include "RulesLayout.h"

#include <array>
#include <span>
#include <string_view>

namespace assetgen {
namespace {

constexpr int kCellWidth = 18;
constexpr int kDigitWidth = 8;
constexpr int kDigitTop = 11;
constexpr int kDigitHeight = 13;

// Pen sits this far into an 18-px cell (1/64 px): the 17-px ideographs then start two
// columns in and end near the cell's last column.
constexpr int kPenInset64 = 112;

// Ink rows of line 1, relative to which every line is shifted down.
constexpr int kBandTop = 9;
constexpr int kBandBottom = 26;
constexpr int kBaseline64 = 24 * 64 + 32;

// Fitted outlines stop a quarter pixel inside their box, so the box's edge pixels get real
// but partial ink.
constexpr int kDefaultInset64 = 16;
// The comma's box is wider than its shape; the larger side inset keeps the font's proportions.
constexpr int kCommaInsetX64 = 38;

struct Run {
    std::u32string_view text;
    int cellWidth = kCellWidth;
    int raise = 0;  // rows
    int baselineNudge64 = 0;
};

struct Line {
    int firstCellX;
    int shift;  // rows below line 1
    std::span<const Run> runs;
};

constexpr std::array<Run, 3> kLine1 = {{
    {U"将你所拿到的"},
    {U"25", 17},  // digits share one cell
    {U"个画有阴影的小方块一块块地放在大正方形板"},
}};
// The nudge keeps the faint top of 意 off the row above the band; 在大正方 stay on the
// common grid, where their feet do not reach the band's last row.
constexpr std::array<Run, 3> kLine2 = {{
    {U"上，注意最后要使你所放的所有小方块（连同它的阴影", kCellWidth, 0, 5},
    {U"）", 14},
    {U"在大正方", kCellWidth, 1},
}};
constexpr std::array<Run, 5> kLine3 = {{
    {U"形板上出现一个轴对称图形"},
    {U".", 4},
    {U"一直放到你无法放上为止"},
    {U"，", 12},
    {U"你的成绩点"},
}};
constexpr std::array<Run, 4> kLine4 = {{
    {U"数就是你放上去的小方块数"},
    {U".", 4},
    {U"谁的点数高谁就是最后的胜者"},
    {U".", 4},
}};

constexpr std::array<Line, 4> kLines = {{
    {46, 0, kLine1},
    {12, 22, kLine2},
    {12, 43, kLine3},
    {12, 64, kLine4},
}};

GlyphPlacement Natural(char32_t codepoint, int penX64, int baselineY64) {
    GlyphPlacement glyph;
    glyph.codepoint = codepoint;
    glyph.penX64 = penX64;
    glyph.baselineY64 = baselineY64;
    return glyph;
}

GlyphPlacement Fitted(char32_t codepoint, InkBox box, int insetX64 = kDefaultInset64) {
    GlyphPlacement glyph;
    glyph.codepoint = codepoint;
    glyph.fitted = true;
    glyph.box = box;
    glyph.insetX64 = insetX64;
    glyph.insetY64 = kDefaultInset64;
    return glyph;
}

void PlaceDigits(std::u32string_view digits, int cellX, int shift, std::vector<GlyphPlacement>& out) {
    int x = cellX + 1;
    for (char32_t digit : digits) {
        out.push_back(Fitted(digit, {x, kDigitTop + shift, kDigitWidth, kDigitHeight}));
        x += kDigitWidth;
    }
}

void PlaceGlyph(char32_t codepoint, int cellX, const Run& run, const Line& line,
                std::vector<GlyphPlacement>& out) {
    const int top = kBandTop + line.shift;
    const int bottom = kBandBottom + line.shift;
    switch (codepoint) {
        case U'.':  // 3x3 dot three rows above the foot of the line
            out.push_back(Fitted(codepoint, {cellX + 1, bottom - 5, 3, 3}));
            return;
        case U'，':  // hooked stroke at the bottom left of its cell
            out.push_back(Fitted(codepoint, {cellX + 3, bottom - 5, 4, 6}, kCommaInsetX64));
            return;
        case U'（':
            out.push_back(Fitted(codepoint, {cellX + run.cellWidth - 7, top + 1, 6, bottom - top}));
            return;
        case U'）':
            out.push_back(Fitted(codepoint, {cellX + 2, top + 1, 5, bottom - top}));
            return;
        default:
            out.push_back(Natural(codepoint, cellX * 64 + kPenInset64,
                                  kBaseline64 + (line.shift - run.raise) * 64 + run.baselineNudge64));
    }
}

}  // namespace

std::vector<GlyphPlacement> LayOutRules() {
    std::vector<GlyphPlacement> placements;
    for (const Line& line : kLines) {
        int cellX = line.firstCellX;
        for (const Run& run : line.runs) {
            if (run.text.front() >= U'0' && run.text.front() <= U'9') {
                PlaceDigits(run.text, cellX, line.shift, placements);
                cellX += run.cellWidth;
                continue;
            }
            for (char32_t codepoint : run.text) {
                PlaceGlyph(codepoint, cellX, run, line, placements);
                cellX += run.cellWidth;
            }
        }
    }
    return placements;
}

}  // namespace assetgen
