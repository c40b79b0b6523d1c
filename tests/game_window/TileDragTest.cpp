/*
 * Tests DragTile on a FakeForm whose log also receives FakeUser32's calls, so the order across
 * both is visible. For button 1 it calls ReleaseCapture, looks up the named copy, reads its hWnd
 * and sends that window a message through FakeUser32, whose move loop leaves the tile at dropAt.
 * After that, and for every other button straight away, it looks the copy up again and snaps it to
 * the grid. Any failing step ends the call without an exception and without undoing the steps
 * already done.
 */
#include "game_window/TileDrag.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "FakeForm.h"

using gamewindowtest::FakeForm;
using gamewindowtest::FakeTile;
using gamewindowtest::FakeUser32;
using gamewindowtest::kArrays;
using gamewindowtest::Label;
using gamewindowtest::Log;
using gamewindowtest::Point;
using lumavik::DragTile;
using runtime::Integer;

namespace {

// Every tile at the same place near the first grid point, and a user32 whose move loop drops the
// tile where dropAt says.
struct TileDragTest : testing::Test {
    TileDragTest() { PlaceEveryTile(); }

    void PlaceEveryTile() {
        form.ForEachTile([](FakeTile& tile) { tile.position = {205, 125}; });
    }

    FakeForm form;
    // A reference to form's log; user32 writes its entries there too, so both interleave in one
    // sequence.
    Log& log = form.log;
    // Declared after form, so form is already constructed when user32 is built from it.
    FakeUser32 user32{form};
};

TEST_F(TileDragTest, LeftPressRunsTheMoveLoopThenSnapsTheCopyLookedUpAgain) {
    user32.dropAt = Point{212, 135};
    // The loop leaves Pic3(2) at (212, 135), about 19.2 from (200, 120), so the snap moves it onto
    // that point.
    DragTile(form, "Pic3", Integer(2), Integer(1), user32);
    const Log expected = {"ReleaseCapture",           "array Pic3", "lookup Pic3(2)", "Pic3(2).hWnd",
                          "SendMessageA 1022 a1 2 0", "array Pic3", "lookup Pic3(2)", "Pic3(2).Move 200,120"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(form.At("Pic3", 2).position, (Point{200, 120}));
}

TEST_F(TileDragTest, LeftPressReleasedOutOfReachStaysWhereTheLoopLeftIt) {
    user32.dropAt = Point{212, 136};  // exactly 20 from (200, 120)
    DragTile(form, "Pic1", Integer(0), Integer(1), user32);
    // The snap's lookup is the last entry, so no Move was made.
    EXPECT_EQ(log.back(), "lookup Pic1(0)");
    EXPECT_EQ(form.At("Pic1", 0).position, (Point{212, 136}));
}

TEST_F(TileDragTest, EveryOtherButtonOnlySnaps) {
    // Every value except 1 skips ReleaseCapture and the message and goes straight to the snap.
    for (int button : {0, 2, 3, 4, 5, 6, 7, 8, 16, -1}) {
        SCOPED_TRACE(button);
        log.clear();
        // Reset each round so every snap starts from the same (190, 110).
        form.At("Pic2", 1).position = {190, 110};
        DragTile(form, "Pic2", Integer(1), Integer(button), user32);
        EXPECT_EQ(log, (Log{"array Pic2", "lookup Pic2(1)", "Pic2(1).Move 200,120"}));
    }
}

TEST_F(TileDragTest, TheArrayNameAndCopySelectExactlyThatTile) {
    for (const char* array : kArrays)
        for (int index = 0; index <= 4; ++index) {
            SCOPED_TRACE(Label(array, index));
            // The previous round moved one tile to (200, 120); put it back so that only this
            // round's tile differs.
            PlaceEveryTile();
            log.clear();
            DragTile(form, array, Integer(index), Integer(1), user32);
            std::ostringstream sent;
            sent << "SendMessageA " << std::hex << form.At(array, index).handle << " a1 2 0";
            // Entry 4 follows ReleaseCapture, array, lookup and hWnd; the handle it carries,
            // printed in hex, must be the selected copy's.
            EXPECT_EQ(log.at(4), sent.str());
            form.ForEachTile([&](FakeTile& tile) {
                // Only the dragged copy may end on (200, 120); all the others stay where
                // PlaceEveryTile put them.
                const Point expected = tile.name == Label(array, index) ? Point{200, 120} : Point{205, 125};
                EXPECT_EQ(tile.position, expected) << tile.name;
            });
        }
}

struct FailureCase {
    const char* what;
    int index;
    int button;
    // Sets up the failure on the fixture before the drag runs.
    std::function<void(TileDragTest&)> arrange;
    Log log;
    Point rest;  // where Pic4's copy 3 ends
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }
};

class TileDragFailure : public TileDragTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(TileDragFailure, EndsThePressQuietlyKeepingWhatWasDone) {
    const FailureCase& c = GetParam();
    c.arrange(*this);
    // DragTile must absorb every error; the log shows how far it got.
    EXPECT_NO_THROW(DragTile(form, "Pic4", Integer(c.index), Integer(c.button), user32));
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(form.At("Pic4", 3).position, c.rest);
}

// In each case nothing is logged after the failing step, whether that is an unbindable
// ReleaseCapture or SendMessageA, an hWnd read, the lookup of copy 7 or the snap's Move. The snap
// never runs after an earlier failure.
INSTANTIATE_TEST_SUITE_P(
    Errors, TileDragFailure,
    testing::Values(FailureCase{"ReleaseCapture cannot be bound",
                                3,
                                1,
                                [](TileDragTest& t) { t.user32.failReleaseCapture = true; },
                                {"ReleaseCapture"},
                                {205, 125}},
                    FailureCase{"SendMessageA cannot be bound",
                                3,
                                1,
                                [](TileDragTest& t) { t.user32.failSendMessage = true; },
                                {"ReleaseCapture", "array Pic4", "lookup Pic4(3)", "Pic4(3).hWnd",
                                 "SendMessageA 1033 a1 2 0"},
                                {205, 125}},
                    FailureCase{"the tile's window is gone",
                                3,
                                1,
                                [](TileDragTest& t) { t.form.At("Pic4", 3).failHandle = true; },
                                {"ReleaseCapture", "array Pic4", "lookup Pic4(3)", "Pic4(3).hWnd"},
                                {205, 125}},
                    FailureCase{"no such copy, left button",
                                7,
                                1,
                                [](TileDragTest&) {},
                                {"ReleaseCapture", "array Pic4", "lookup Pic4(7)"},
                                {205, 125}},
                    FailureCase{"no such copy, right button",
                                7,
                                2,
                                [](TileDragTest&) {},
                                {"array Pic4", "lookup Pic4(7)"},
                                {205, 125}},
                    FailureCase{
                        "the snap's move fails after the loop",
                        3,
                        1,
                        [](TileDragTest& t) {
                            // (360, 450) is about 4.5 from (364, 448), so the snap tries that
                            // Move; it fails, and the tile keeps the loop's drop point.
                            t.user32.dropAt = Point{360, 450};
                            t.form.At("Pic4", 3).failMove = true;
                        },
                        {"ReleaseCapture", "array Pic4", "lookup Pic4(3)", "Pic4(3).hWnd",
                         "SendMessageA 1033 a1 2 0", "array Pic4", "lookup Pic4(3)", "Pic4(3).Move 364,448"},
                        {360, 450}},
                    FailureCase{"the snap's move fails, middle button",
                                3,
                                4,
                                [](TileDragTest& t) { t.form.At("Pic4", 3).failMove = true; },
                                {"array Pic4", "lookup Pic4(3)", "Pic4(3).Move 200,120"},
                                {205, 125}}));

}  // namespace
