#include "game_window/BoardGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "FakeForm.h"
#include "runtime/RuntimeError.h"
#include "tests/support/RaisedError.h"

using gamewindowtest::FakeForm;
using gamewindowtest::LineCall;
using lumavik::DrawBoardGrid;
using runtime::ErrorNumber;
using runtime::Integer;

namespace {

TEST(DrawBoardGrid, DrawsTheTwelveLinesInOrder) {
    FakeForm surface;
    DrawBoardGrid(surface, Integer(200), Integer(120));
    // Flags 4 is FakeForm::kLineColorGiven. The last vertical line is at x 610, which is 200 + 5 ×
    // 82.
    const std::vector<LineCall> expected = {
        {4, 200, 120, 200, 530, 0}, {4, 282, 120, 282, 530, 0}, {4, 364, 120, 364, 530, 0},
        {4, 446, 120, 446, 530, 0}, {4, 528, 120, 528, 530, 0}, {4, 610, 120, 610, 530, 0},
        {4, 200, 120, 610, 120, 0}, {4, 200, 202, 610, 202, 0}, {4, 200, 284, 610, 284, 0},
        {4, 200, 366, 610, 366, 0}, {4, 200, 448, 610, 448, 0}, {4, 200, 530, 610, 530, 0},
    };
    EXPECT_EQ(surface.lines, expected);
}

struct OverflowCase {
    int x, y;
    std::size_t linesDrawn;  // before the overflow
};

class DrawBoardGridOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(DrawBoardGridOverflow, StopsAtTheFirstLineThatDoesNotFit) {
    const OverflowCase& c = GetParam();
    FakeForm surface;
    // RaisedError gives the error number raised inside the lambda.
    EXPECT_EQ(testsupport::RaisedError([&] { DrawBoardGrid(surface, Integer(c.x), Integer(c.y)); }),
              ErrorNumber::Overflow);
    EXPECT_EQ(surface.lines.size(), c.linesDrawn);
    // Every case overflows before the horizontal lines, so only vertical lines are recorded.
    for (const LineCall& call : surface.lines) EXPECT_EQ(call.x1, call.x2);  // vertical only
}

INSTANTIATE_TEST_SUITE_P(Origins, DrawBoardGridOverflow,
                         testing::Values(OverflowCase{0, 32358, 0},      // y + 410 = 32768
                                         OverflowCase{32358, 0, 5},      // only x + 410 overflows
                                         OverflowCase{32440, 0, 4},      // x + 328 = 32768
                                         OverflowCase{32686, 0, 1},      // x + 82 overflows
                                         OverflowCase{32767, 32357, 1},  // y fits, x + 82 does not
                                         OverflowCase{32358, 32358, 0}));

TEST(DrawBoardGrid, OriginsJustInsideTheLimitsDrawAllTwelve) {
    // 32357 + 410 = 32767 fits exactly. The last line is the bottom horizontal one, which ends at
    // x + 410, y + 410.
    for (auto [x, y] : {std::pair{32357, 32357}, std::pair{-32768, -32768}, std::pair{0, 0}}) {
        FakeForm surface;
        DrawBoardGrid(surface, Integer(x), Integer(y));
        ASSERT_EQ(surface.lines.size(), 12u);
        EXPECT_EQ(surface.lines.back().x2, static_cast<float>(x + 410));
        EXPECT_EQ(surface.lines.back().y2, static_cast<float>(y + 410));
    }
}

TEST(DrawBoardGrid, AFailedLineRaisesAndDrawsNoMore) {
    FakeForm surface;
    // failLineAt counts calls from zero, so the eighth Line call fails after seven lines have been
    // recorded.
    surface.failLineAt = 7;
    EXPECT_EQ(testsupport::RaisedError([&] { DrawBoardGrid(surface, Integer(200), Integer(120)); }),
              ErrorNumber::MethodFailed);
    EXPECT_EQ(surface.lines.size(), 7u);
}

}  // namespace
