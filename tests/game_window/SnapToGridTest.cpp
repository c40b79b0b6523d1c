#include "game_window/SnapToGrid.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "runtime/RuntimeError.h"

using runtime::ErrorNumber;
using runtime::Integer;
using runtime::Single;

namespace {

struct Point {
    Single x, y;
    bool operator==(const Point&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << "," << p.y << ")";
}

// A tile that records every move and counts every read of its position.
struct FakeTile {
    Point position;
    std::vector<Point> moves;
    int leftReads = 0;
    int topReads = 0;
    bool sizeGiven = false;
    int failLeftAtRead = -1;
    bool failMove = false;

    Single Left() {
        if (leftReads++ == failLeftAtRead) runtime::Raise(ErrorNumber::MethodFailed);
        return position.x;
    }
    Single Top() {
        ++topReads;
        return position.y;
    }
    void Move(Single left, std::optional<Single> top = {}, std::optional<Single> width = {},
              std::optional<Single> height = {}) {
        if (failMove) runtime::Raise(ErrorNumber::InvalidPropertyValue);
        sizeGiven = sizeGiven || width || height;
        position = {left, top.value_or(position.y)};
        moves.push_back(position);
    }
};

struct SnapCase {
    const char* what;
    Point start;
    std::vector<Point> moves;
    friend void PrintTo(const SnapCase& c, std::ostream* out) { *out << c.what; }
};

class SnapTileToGridAt20 : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapTileToGridAt20, MovesOnlyTilesCloserThanTheRadius) {
    const SnapCase& c = GetParam();
    FakeTile tile{c.start};
    SnapTileToGrid(tile, Integer(20));
    EXPECT_EQ(tile.moves, c.moves);
    EXPECT_FALSE(tile.sizeGiven);
    // Every point is visited, the position read anew for each, also after a move.
    EXPECT_EQ(tile.leftReads, 36);
    EXPECT_EQ(tile.topReads, 36);
}

INSTANTIATE_TEST_SUITE_P(Positions, SnapTileToGridAt20,
                         testing::Values(SnapCase{"exactly 20 below a point", {200, 140}, {}},
                                         SnapCase{"exactly 20 on a slant", {212, 136}, {}},
                                         SnapCase{"just under 20 on a slant", {212, 135}, {{200, 120}}},
                                         SnapCase{"above and left of the board", {190, 110}, {{200, 120}}},
                                         SnapCase{"column 2 of row 4", {369, 445}, {{364, 448}}},
                                         SnapCase{"already on a point", {446, 284}, {{446, 284}}},
                                         SnapCase{"last point, off the board", {605, 525}, {{610, 530}}},
                                         SnapCase{"last column of row 0", {625, 110}, {{610, 120}}},
                                         SnapCase{"middle of a cell", {241, 161}, {}},
                                         SnapCase{"negative", {-10, -10}, {}},
                                         SnapCase{"far negative", {-30000, -30000}, {}},
                                         SnapCase{"tray, Pic1 home", {22, 14}, {}},
                                         SnapCase{"tray, level with row 0", {22, 120}, {}},
                                         SnapCase{"beyond the last point", {630, 550}, {}}));

struct RadiusCase {
    int radius;
    Point start;
    std::vector<Point> moves;
    friend void PrintTo(const RadiusCase& c, std::ostream* out) {
        *out << "radius " << c.radius << " from " << c.start;
    }
};

class SnapTileToGridRadius : public testing::TestWithParam<RadiusCase> {};

TEST_P(SnapTileToGridRadius, ChainsOnlyAboveThePitch) {
    const RadiusCase& c = GetParam();
    FakeTile tile{c.start};
    SnapTileToGrid(tile, Integer(c.radius));
    EXPECT_EQ(tile.moves, c.moves);
}

// From each point the next is 82 away: a radius above that walks row 0, then down column 5.
const std::vector<Point> kChain = {{200, 120}, {282, 120}, {364, 120}, {446, 120}, {528, 120}, {610, 120},
                                   {610, 202}, {610, 284}, {610, 366}, {610, 448}, {610, 530}};

INSTANTIATE_TEST_SUITE_P(Radii, SnapTileToGridRadius,
                         testing::Values(
                             // Four points are in reach; the first in scan order wins, not the nearest.
                             RadiusCase{82, {250, 170}, {{200, 120}}},
                             RadiusCase{82, {200, 120}, {{200, 120}}}, RadiusCase{83, {200, 120}, kChain},
                             RadiusCase{100, {200, 120}, kChain}, RadiusCase{0, {200, 120}, {}},
                             RadiusCase{-5, {200, 120}, {}}));

TEST(SnapTileToGrid, AnErrorFromMoveEndsTheScanAndPropagates) {
    FakeTile tile{{205, 125}};
    tile.failMove = true;
    try {
        SnapTileToGrid(tile, Integer(20));
        FAIL() << "no error";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::InvalidPropertyValue);
    }
    EXPECT_EQ(tile.leftReads, 1);
    EXPECT_EQ(tile.position, (Point{205, 125}));
}

TEST(SnapTileToGrid, AnErrorReadingLeftPropagatesAfterTheMovesBeforeIt) {
    FakeTile tile{{205, 125}};
    tile.failLeftAtRead = 3;
    try {
        SnapTileToGrid(tile, Integer(20));
        FAIL() << "no error";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::MethodFailed);
    }
    EXPECT_EQ(tile.moves, (std::vector<Point>{{200, 120}}));
    EXPECT_EQ(tile.leftReads, 4);
    EXPECT_EQ(tile.topReads, 3);
}

}  // namespace
