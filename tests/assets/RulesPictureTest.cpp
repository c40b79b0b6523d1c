/*
 * Checks rules.bmp, a 550 by 100 24-bit picture of four lines of blue characters on white, through
 * its headers, its colours, the white margins and gaps, each line's ink bounds and the placement
 * of glyphs in a table of fixed-width cells. The file is read once for the whole suite into a
 * shared buffer, and every pixel read goes through At, which flips rows because the file stores
 * the bottom row first. Ink is measured from the red byte alone, because EveryPixelIsBlueOverWhite
 * pins blue at 255 and green to red.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "AssetFile.h"

namespace assettest {
namespace {

constexpr int kWidth = 550;
constexpr int kHeight = 100;
// Each row holds 550 * 3 = 1650 pixel bytes, rounded up to a multiple of four: 1652.
constexpr std::size_t kStride = 1652;
// Pixel data starts after the 14-byte file header and the 40-byte info header.
constexpr std::size_t kPixels = 54;
constexpr int kLeftMargin = 14;    // first column that may hold ink
constexpr int kRightMargin = 531;  // last one

struct Extent {
    // The extent starts inverted so that the first Add sets all four sides; right stays -1 until a
    // pixel is added, which is what Empty tests.
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    void Add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool Empty() const { return right < 0; }
};

struct Line {
    int regionTop, regionBottom;  // rows searched: the band plus the white gaps around it
    // These are the expected bounds of all ink in the region, as LineInkExtents checks them.
    int inkTop, inkBottom, inkLeft, inkRight;
    // This is the left edge of the first cell; each later cell starts where the one before it
    // ends.
    int firstCellX;
    std::vector<int> cellWidths;
    int cellsEnd;  // one past the last cell
};

// Expands the runs into one width per cell: {{18, 2}, {17, 1}} gives 18, 18, 17.
std::vector<int> Cells(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> widths;
    for (auto [width, count] : runs) widths.insert(widths.end(), count, width);
    return widths;
}

// Per line: {width, number of cells} runs, ideographs 18 px wide.
const Line kLines[] = {
    {0, 29, 9, 26, 48, 530, 46, Cells({{18, 6}, {17, 1}, {18, 20}}), 531},
    {29, 50, 31, 48, 14, 529, 12, Cells({{18, 17}, {18, 1}, {18, 6}, {14, 1}, {18, 4}}), 530},
    {50, 71, 52, 69, 14, 531, 12, Cells({{18, 12}, {4, 1}, {18, 11}, {12, 1}, {18, 5}}), 532},
    {71, 99, 73, 90, 14, 469, 12, Cells({{18, 12}, {4, 1}, {18, 13}, {4, 1}}), 470},
};

class RulesPicture : public ::testing::Test {
  protected:
    // Loaded once for all tests of the suite and freed after the last one.
    static void SetUpTestSuite() { bmp_ = new Bytes(ReadAsset("rules.bmp")); }
    static void TearDownTestSuite() {
        delete bmp_;
        bmp_ = nullptr;
    }
    // At does no bounds check, so a file of any other size stops the test before any pixel is
    // read; 165254 = 54 + 100 * 1652.
    void SetUp() override { ASSERT_EQ(bmp_->size(), 165254u); }

    static std::size_t At(int x, int y) {
        // Row y from the top is stored row 99 - y; for example, (0, 0) is at 54 + 99 * 1652 =
        // 163602, the start of the last stored row.
        return kPixels + static_cast<std::size_t>(kHeight - 1 - y) * kStride + x * 3;
    }
    // Coverage of the blue ink: red and green fall from 255 as it grows.
    static int Ink(int x, int y) { return 255 - (*bmp_)[At(x, y) + 2]; }

    // Bounds are inclusive on both axes; the result is Empty when no pixel in the window has ink.
    static Extent InkExtent(int left, int right, int top, int bottom) {
        Extent extent;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (Ink(x, y) > 0) extent.Add(x, y);
            }
        }
        return extent;
    }

    static Bytes* bmp_;
};

Bytes* RulesPicture::bmp_ = nullptr;

TEST_F(RulesPicture, Headers) {
    const Bytes& bmp = *bmp_;
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // This is the whole file size, matching the size checked in SetUp.
    EXPECT_EQ(Le32(bmp, 2), 165254u);
    // Both reserved words are zero.
    EXPECT_EQ(Le32(bmp, 6), 0u);
    EXPECT_EQ(Le32(bmp, 10), 54u);
    EXPECT_EQ(Le32(bmp, 14), 40u);
    EXPECT_EQ(LeI32(bmp, 18), kWidth);
    EXPECT_EQ(LeI32(bmp, 22), kHeight);
    EXPECT_EQ(Le16(bmp, 26), 1u);
    EXPECT_EQ(Le16(bmp, 28), 24u);
    EXPECT_EQ(Le32(bmp, 30), 0u);
    // The pixel data is 100 rows * 1652 = 165200 bytes, with the row padding included.
    EXPECT_EQ(Le32(bmp, 34), 165200u);
    // 2835 pixels per metre is about 72 dpi.
    EXPECT_EQ(LeI32(bmp, 38), 2835);
    EXPECT_EQ(LeI32(bmp, 42), 2835);
    EXPECT_EQ(Le32(bmp, 46), 0u);
    EXPECT_EQ(Le32(bmp, 50), 0u);
}

TEST_F(RulesPicture, EveryPixelIsBlueOverWhite) {
    const Bytes& bmp = *bmp_;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Blue comes first in each stored triple; blue at 255 with green equal to red means
            // every pixel is a mix of pure blue and white.
            ASSERT_EQ(bmp[At(x, y)], 255) << "blue at (" << x << "," << y << ")";
            ASSERT_EQ(bmp[At(x, y) + 1], bmp[At(x, y) + 2]) << "green vs red at (" << x << "," << y << ")";
        }
        // At(kWidth, y) is the first of the two padding bytes that follow the 1650 pixel bytes of
        // a row.
        EXPECT_EQ(bmp[At(kWidth, y)], 0) << "row padding of row " << y;
        EXPECT_EQ(bmp[At(kWidth, y) + 1], 0) << "row padding of row " << y;
    }
}

TEST_F(RulesPicture, MarginsAndLineGapsAreWhite) {
    // A row can hold ink only inside some line's ink band, and only in columns 14 to 531.
    auto inBand = [](int y) {
        return std::any_of(std::begin(kLines), std::end(kLines),
                           [y](const Line& line) { return y >= line.inkTop && y <= line.inkBottom; });
    };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool mayHoldInk = inBand(y) && x >= kLeftMargin && x <= kRightMargin;
            if (!mayHoldInk) {
                // ASSERT stops at the first stray pixel instead of reporting every one.
                ASSERT_EQ(Ink(x, y), 0) << "(" << x << "," << y << ")";
            }
        }
    }
}

TEST_F(RulesPicture, LineInkExtents) {
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const Line& line = kLines[i];
        // The search covers the full width, so the left and right bounds also confirm the margins.
        const Extent ink = InkExtent(0, kWidth - 1, line.regionTop, line.regionBottom);
        EXPECT_EQ(ink.top, line.inkTop) << "line " << i + 1;
        EXPECT_EQ(ink.bottom, line.inkBottom) << "line " << i + 1;
        EXPECT_EQ(ink.left, line.inkLeft) << "line " << i + 1;
        EXPECT_EQ(ink.right, line.inkRight) << "line " << i + 1;
    }
}

TEST_F(RulesPicture, LastFourCharactersOfLineTwoStandOneRowHigher) {
    const Extent rest = InkExtent(12, 457, 29, 50);
    const Extent raised = InkExtent(458, 529, 29, 50);
    EXPECT_EQ(rest.top, 32);
    EXPECT_EQ(rest.bottom, 48);
    EXPECT_EQ(raised.top, 31);
    EXPECT_EQ(raised.bottom, 46);
}

// A connected blot of ink belongs to one glyph, which must stay within its cell give or take
// a pixel; every cell must hold some ink of its own.
TEST_F(RulesPicture, CharactersStayInTheirCells) {
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const Line& line = kLines[i];
        std::vector<int> starts;
        // Cell starts are running sums of the widths, beginning at firstCellX.
        int x = line.firstCellX;
        for (int width : line.cellWidths) {
            starts.push_back(x);
            x += width;
        }
        ASSERT_EQ(x, line.cellsEnd) << "cell table of line " << i + 1;

        for (std::size_t c = 0; c < starts.size(); ++c) {
            // This is the inclusive last column of cell c.
            const int end = starts[c] + line.cellWidths[c] - 1;
            EXPECT_FALSE(InkExtent(starts[c], end, line.regionTop, line.regionBottom).Empty())
                << "line " << i + 1 << " cell " << c << " is empty";
        }

        const int rows = line.regionBottom - line.regionTop + 1;
        // There is one flag per pixel of the line's region, so each ink pixel joins exactly one
        // blot.
        std::vector<bool> seen(static_cast<std::size_t>(rows) * kWidth, false);
        for (int y0 = line.regionTop; y0 <= line.regionBottom; ++y0) {
            for (int x0 = 0; x0 < kWidth; ++x0) {
                auto index = [&](int px, int py) {
                    return static_cast<std::size_t>(py - line.regionTop) * kWidth + px;
                };
                if (Ink(x0, y0) == 0 || seen[index(x0, y0)]) continue;
                Extent blot;
                // Depth-first flood fill over the eight neighbours, using an explicit stack; a
                // pixel is marked seen when it is pushed, so it is never pushed twice.
                std::vector<std::pair<int, int>> stack{{x0, y0}};
                seen[index(x0, y0)] = true;
                while (!stack.empty()) {
                    auto [px, py] = stack.back();
                    stack.pop_back();
                    blot.Add(px, py);
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = px + dx, ny = py + dy;
                            // Neighbours outside this line's region are skipped, so a blot never
                            // reaches into another line.
                            if (nx < 0 || nx >= kWidth || ny < line.regionTop || ny > line.regionBottom)
                                continue;
                            if (Ink(nx, ny) == 0 || seen[index(nx, ny)]) continue;
                            seen[index(nx, ny)] = true;
                            stack.push_back({nx, ny});
                        }
                    }
                }
                bool fits = false;
                for (std::size_t c = 0; c < starts.size() && !fits; ++c) {
                    // A blot fits cell c when it lies from one column before the cell's start to
                    // one column past its last column, that is starts[c] - 1 to starts[c] + width.
                    fits = blot.left >= starts[c] - 1 && blot.right <= starts[c] + line.cellWidths[c];
                }
                EXPECT_TRUE(fits) << "line " << i + 1 << ": ink at columns " << blot.left << ".."
                                  << blot.right << " spans more than one cell";
            }
        }
    }
}

TEST_F(RulesPicture, DigitsAndPunctuationMarks) {
    struct Mark {
        const char* what;
        int left, right, top, bottom;  // window searched
        Extent expected;
    };
    // Windows are the marks' cells within their line.
    const Mark kMarks[] = {
        {"comma of line 2", 30, 47, 29, 50, {33, 36, 43, 48}},
        {"comma of line 3", 430, 441, 50, 71, {433, 436, 64, 69}},
        {"stop of line 3", 228, 231, 50, 71, {229, 231, 64, 66}},
        {"first stop of line 4", 228, 231, 71, 99, {229, 231, 85, 87}},
        {"last stop of line 4", 466, 469, 71, 99, {467, 469, 85, 87}},
    };
    for (const Mark& mark : kMarks) {
        // Each window is the mark's cell within its line's region; only the ink inside it is
        // measured.
        const Extent ink = InkExtent(mark.left, mark.right, mark.top, mark.bottom);
        EXPECT_EQ(ink.left, mark.expected.left) << mark.what;
        EXPECT_EQ(ink.right, mark.expected.right) << mark.what;
        EXPECT_EQ(ink.top, mark.expected.top) << mark.what;
        EXPECT_EQ(ink.bottom, mark.expected.bottom) << mark.what;
    }
    // Two digits of 8-9 px each in their shared cell, 12-13 rows tall.
    const Extent digits = InkExtent(154, 170, 0, 29);
    EXPECT_GE(digits.right - digits.left + 1, 16);
    // Either top row is accepted, because the digits may start one row apart.
    EXPECT_TRUE(digits.top == 11 || digits.top == 12) << digits.top;
    EXPECT_EQ(digits.bottom, 23);
    const Extent open = InkExtent(318, 335, 29, 50);
    EXPECT_EQ(open.left, 329);
    EXPECT_EQ(open.right, 334);
    // Skips the cell's first column, which the glyph before may reach.
    const Extent close = InkExtent(445, 457, 29, 50);
    EXPECT_EQ(close.left, 446);
    EXPECT_EQ(close.right, 450);
}

// The counts are recorded as test properties and printed beside reference figures; only the
// half-white bound is asserted.
TEST_F(RulesPicture, ReportsPureWhiteAndPureBlueCounts) {
    int white = 0, blue = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Ink 0 is pure white, and 255 is pure blue, with red and green both at 0.
            white += Ink(x, y) == 0;
            blue += Ink(x, y) == 255;
        }
    }
    RecordProperty("pure_white", white);
    RecordProperty("pure_blue", blue);
    std::cout << "rules.bmp: pure white " << white << " (reference 43401), pure blue " << blue
              << " (reference 120) of " << kWidth * kHeight << " pixels\n";
    EXPECT_GT(white, kWidth * kHeight / 2);  // mostly paper
}

}  // namespace
}  // namespace assettest
