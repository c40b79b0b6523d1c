#include "game_window/BoardGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/RuntimeError.h"

using runtime::ErrorNumber;
using runtime::Integer;

namespace {

struct LineCall {
    int flags;
    float x1, y1, x2, y2;
    runtime::OleColor color;
    bool operator==(const LineCall&) const = default;
};

// Records every Line call; can be told to fail one.
struct FakeSurface {
    std::vector<LineCall> calls;
    int failAt = -1;
    runtime::Status Line(int flags, float x1, float y1, float x2, float y2, runtime::OleColor color) {
        if (static_cast<int>(calls.size()) == failAt) return static_cast<int>(ErrorNumber::MethodFailed);
        calls.push_back({flags, x1, y1, x2, y2, color});
        return runtime::kStatusOk;
    }
};

TEST(DrawBoardGrid, DrawsTheTwelveLinesInOrder) {
    FakeSurface surface;
    DrawBoardGrid(surface, Integer(200), Integer(120));
    const std::vector<LineCall> expected = {
        {4, 200, 120, 200, 530, 0}, {4, 282, 120, 282, 530, 0}, {4, 364, 120, 364, 530, 0},
        {4, 446, 120, 446, 530, 0}, {4, 528, 120, 528, 530, 0}, {4, 610, 120, 610, 530, 0},
        {4, 200, 120, 610, 120, 0}, {4, 200, 202, 610, 202, 0}, {4, 200, 284, 610, 284, 0},
        {4, 200, 366, 610, 366, 0}, {4, 200, 448, 610, 448, 0}, {4, 200, 530, 610, 530, 0},
    };
    EXPECT_EQ(surface.calls, expected);
}

struct OverflowCase {
    int x, y;
    std::size_t linesDrawn;  // before the overflow
};

class DrawBoardGridOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(DrawBoardGridOverflow, StopsAtTheFirstLineThatDoesNotFit) {
    const OverflowCase& c = GetParam();
    FakeSurface surface;
    try {
        DrawBoardGrid(surface, Integer(c.x), Integer(c.y));
        FAIL() << "no overflow";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::Overflow);
    }
    EXPECT_EQ(surface.calls.size(), c.linesDrawn);
    for (const LineCall& call : surface.calls) EXPECT_EQ(call.x1, call.x2);  // vertical only
}

INSTANTIATE_TEST_SUITE_P(Origins, DrawBoardGridOverflow,
                         testing::Values(OverflowCase{0, 32358, 0},      // y + 410 = 32768
                                         OverflowCase{32358, 0, 5},      // only x + 410 overflows
                                         OverflowCase{32440, 0, 4},      // x + 328 = 32768
                                         OverflowCase{32686, 0, 1},      // x + 82 overflows
                                         OverflowCase{32767, 32357, 1},  // y fits, x + 82 does not
                                         OverflowCase{32358, 32358, 0}));

TEST(DrawBoardGrid, OriginsJustInsideTheLimitsDrawAllTwelve) {
    for (auto [x, y] : {std::pair{32357, 32357}, std::pair{-32768, -32768}, std::pair{0, 0}}) {
        FakeSurface surface;
        DrawBoardGrid(surface, Integer(x), Integer(y));
        ASSERT_EQ(surface.calls.size(), 12u);
        EXPECT_EQ(surface.calls.back().x2, static_cast<float>(x + 410));
        EXPECT_EQ(surface.calls.back().y2, static_cast<float>(y + 410));
    }
}

TEST(DrawBoardGrid, AFailedLineRaisesAndDrawsNoMore) {
    FakeSurface surface;
    surface.failAt = 7;
    try {
        DrawBoardGrid(surface, Integer(200), Integer(120));
        FAIL();
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::MethodFailed);
    }
    EXPECT_EQ(surface.calls.size(), 7u);
}

}  // namespace
