/*
 * Tests SnapTileToGrid, which scans a six-by-six grid of points 82 apart, from (200, 120) to (610,
 * 530), row by row and left to right. At each point it reads the tile's Left and Top again. When
 * the tile lies strictly closer than the radius, it calls Move with only a position, so one call
 * can move a tile several times. The cases pin down the strict boundary, the choice of the first
 * point in scan order over the nearest one, chaining when the radius exceeds the 82 pitch, and how
 * an error from Move or from reading Left stops the scan.
 */
#include "game_window/SnapToGrid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "FakeForm.h"
#include "runtime/RuntimeError.h"
#include "tests/support/RaisedError.h"

using gamewindowtest::FakeForm;
using gamewindowtest::FakeTile;
using gamewindowtest::Point;
using lumavik::SnapTileToGrid;
using runtime::ErrorNumber;
using runtime::Integer;

namespace {

// The tile a case snaps; the others stay in the tray.
FakeTile& PlaceTile(FakeForm& form, Point start) {
    FakeTile& tile = form.At("Pic1", 0);
    tile.position = start;
    return tile;
}

struct SnapCase {
    const char* what;
    Point start;
    std::vector<Point> moves;
    friend void PrintTo(const SnapCase& c, std::ostream* out) { *out << c.what; }
};

class SnapTileToGridAt20 : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapTileToGridAt20, MovesOnlyTilesCloserThanTheRadius) {
    const SnapCase& c = GetParam();
    FakeForm form;
    FakeTile& tile = PlaceTile(form, c.start);
    SnapTileToGrid(tile, Integer(20));
    EXPECT_EQ(tile.moves, c.moves);
    // Move gets a position only; width and height are never passed.
    EXPECT_FALSE(tile.sizeGiven);
    // Every point is visited, the position read anew for each, also after a move.
    EXPECT_EQ(tile.leftReads, 36);
    EXPECT_EQ(tile.topReads, 36);
}

// Distance is straight-line: (212, 136) is 12 across and 16 down from (200, 120), exactly 20, so
// it stays; (212, 135) is about 19.2 away and snaps. A tile already on a point still gets a Move
// to that same point.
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
    FakeForm form;
    FakeTile& tile = PlaceTile(form, c.start);
    SnapTileToGrid(tile, Integer(c.radius));
    EXPECT_EQ(tile.moves, c.moves);
}

// From each point the next is 82 away: a radius above that walks row 0, then down column 5.
const std::vector<Point> kChain = {{200, 120}, {282, 120}, {364, 120}, {446, 120}, {528, 120}, {610, 120},
                                   {610, 202}, {610, 284}, {610, 366}, {610, 448}, {610, 530}};

// Radius 82 reaches (200, 120) but not the next point, which is exactly 82 further, so there is no
// chain; 83 and 100 walk the whole kChain; 0 and negative radii never move a tile, even one
// sitting on a grid point.
INSTANTIATE_TEST_SUITE_P(Radii, SnapTileToGridRadius,
                         testing::Values(
                             // Four points are in reach; the first in scan order wins, not the nearest.
                             RadiusCase{82, {250, 170}, {{200, 120}}},
                             RadiusCase{82, {200, 120}, {{200, 120}}}, RadiusCase{83, {200, 120}, kChain},
                             RadiusCase{100, {200, 120}, kChain}, RadiusCase{0, {200, 120}, {}},
                             RadiusCase{-5, {200, 120}, {}}));

TEST(SnapTileToGrid, AnErrorFromMoveEndsTheScanAndPropagates) {
    FakeForm form;
    FakeTile& tile = PlaceTile(form, {205, 125});
    // (205, 125) is about 7 from the first point, so a Move is tried there at once; it raises
    // after a single Left read, and the tile keeps its place.
    tile.failMove = true;
    EXPECT_EQ(testsupport::RaisedError([&] { SnapTileToGrid(tile, Integer(20)); }),
              ErrorNumber::InvalidPropertyValue);
    EXPECT_EQ(tile.leftReads, 1);
    EXPECT_EQ(tile.position, (Point{205, 125}));
}

TEST(SnapTileToGrid, AnErrorReadingLeftPropagatesAfterTheMovesBeforeIt) {
    FakeForm form;
    FakeTile& tile = PlaceTile(form, {205, 125});
    tile.failLeftAtRead = 3;
    EXPECT_EQ(testsupport::RaisedError([&] { SnapTileToGrid(tile, Integer(20)); }),
              ErrorNumber::MethodFailed);
    // Left is read before Top at each point: the fourth Left read raises, so Top has been read
    // only three times, and only the first point's move happened.
    EXPECT_EQ(tile.moves, (std::vector<Point>{{200, 120}}));
    EXPECT_EQ(tile.leftReads, 4);
    EXPECT_EQ(tile.topReads, 3);
}

}  // namespace
