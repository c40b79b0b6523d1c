// Dragging tiles with the real pointer: where they come to rest, and what stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameTest.h"

namespace e2e {
namespace {

// A window's top-left corner in its parent's client coordinates. The defaulted comparison lets
// EXPECT_EQ compare corners directly.
struct Corner {
    LONG x, y;
    bool operator==(const Corner&) const = default;
};

// Prints a corner as (x,y) so that gtest failure messages show corners readably.
std::ostream& operator<<(std::ostream& out, const Corner& corner) {
    return out << "(" << corner.x << "," << corner.y << ")";
}

// Keeps only the top-left of the window's rectangle in parent coordinates.
Corner CornerOf(HWND window) {
    const RECT rect = RectInParent(window);
    return {rect.left, rect.top};
}

// Returns the window's index in the list, or the list's size if it is absent. In a top-first list,
// a smaller index means higher in the stacking order.
int PlaceIn(const std::vector<HWND>& order, HWND window) {
    return static_cast<int>(std::find(order.begin(), order.end(), window) - order.begin());
}

class DragTest : public ThreeButtonGameTest {
  protected:
    // Grabs the tile at an offset inside it and drags it so that its corner, carried by the
    // pointer's motion, is let go at corner.
    void DragTileTo(HWND tile, POINT grab, Corner corner) {
        // The start corner is read before the press. The same grab offset is added to both ends,
        // so the pointer travels by exactly corner minus start. For example, start (22,14), grab
        // (30,40) and corner (383,202) mean a press at (52,54) and a release at (413,242).
        const Corner start = CornerOf(tile);
        const HWND moved = DragInMoveLoop(form, ScreenPoint(start.x + grab.x, start.y + grab.y),
                                          ScreenPoint(corner.x + grab.x, corner.y + grab.y));
        // Any other window here means the press took a different tile, such as a copy below the
        // stack's top.
        EXPECT_EQ(moved, tile) << "the move loop did not take the tile";
    }

    // Every control is where the start layout puts it, but for the ones given.
    void ExpectLayoutBut(const std::map<HWND, Corner>& moved) const {
        // Row i of kStartLayout is Control(i). Each row expects its start corner unless it appears
        // in moved, so an empty map checks that nothing moved.
        for (std::size_t row = 0; row < kStartLayout.size(); ++row) {
            const auto it = moved.find(Control(row));
            const Corner expected =
                it != moved.end() ? it->second : Corner{kStartLayout[row].left, kStartLayout[row].top};
            EXPECT_EQ(CornerOf(Control(row)), expected) << Label(kStartLayout[row]);
        }
    }
};

// Tile(array, index) names the tile, grab is the pressed offset inside it, release is the corner
// when let go, and rest is the corner expected afterwards.
struct DropCase {
    const char* what;
    const char* array;
    int index;
    POINT grab;
    Corner release;
    Corner rest;
    friend void PrintTo(const DropCase& c, std::ostream* out) { *out << c.what; }
};

class DropTest : public DragTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, LandsOnAPointCloserThan20ElseStaysWhereLetGo) {
    const DropCase& c = GetParam();
    const HWND tile = Tile(c.array, c.index);
    DragTileTo(tile, c.grab, c.release);
    ExpectLayoutBut({{tile, c.rest}});
}

// Every rest corner that differs from its release lies on 200 + 82i, 120 + 82j, and it snaps only
// when strictly nearer than 20. For instance, (434,298) to (446,284) is sqrt(144 + 196) ≈ 18.4, so
// it snaps. The cases at exactly 20, 12 across and 16 down, stay put.
INSTANTIATE_TEST_SUITE_P(
    Releases, DropTest,
    testing::Values(
        DropCase{"19 right of a point", "Pic1", 4, {30, 40}, {383, 202}, {364, 202}},
        DropCase{"18.4 away on a slant", "Pic2", 4, {5, 5}, {434, 298}, {446, 284}},
        DropCase{
            "19.1 below and right, grabbed at its last pixel", "Pic4", 4, {81, 81}, {541, 380}, {528, 366}},
        DropCase{"near the last point, off the board", "Pic3", 4, {80, 80}, {605, 525}, {610, 530}},
        DropCase{"19 above the board", "Pic4", 4, {41, 41}, {200, 101}, {200, 120}},
        DropCase{"19 below, grabbed at its corner", "Pic5", 4, {0, 0}, {446, 467}, {446, 448}},
        DropCase{"20 right of a point", "Pic5", 4, {60, 20}, {220, 120}, {220, 120}},
        DropCase{"exactly 20 on a slant", "Pic1", 4, {10, 70}, {294, 136}, {294, 136}},
        DropCase{"middle of a cell", "Pic2", 4, {41, 41}, {241, 161}, {241, 161}},
        DropCase{"beside the board", "Pic3", 4, {1, 1}, {640, 150}, {640, 150}}));

TEST_F(DragTest, APressReleasedWithoutMotionLeavesATrayTileWhereItIs) {
    // Presses and releases on the centre of the Pic3 tray tile, whose corner is (22,224). The move
    // loop still takes the tile, but nothing moves.
    const POINT at = ScreenPoint(22 + 41, 224 + 41);
    EXPECT_EQ(DragInMoveLoop(form, at, at, 1), Tile("Pic3", 4));
    ExpectLayoutBut({});
}

struct PressCase {
    const char* what;
    Button button;
    Corner placed;
    Corner rest;
    friend void PrintTo(const PressCase& c, std::ostream* out) { *out << c.what; }
};

class SnapPressTest : public DragTest, public testing::WithParamInterface<PressCase> {};

TEST_P(SnapPressTest, SnapsOnThePressAndNeverDrags) {
    const PressCase& c = GetParam();
    const HWND tile = Tile("Pic3", 4);
    // With real input alone a tile never rests within reach of a point but off it, since every
    // left drag ends in the snap; the test process puts it there itself, then presses for real.
    ASSERT_TRUE(SetWindowPos(tile, nullptr, c.placed.x, c.placed.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    // The press is aimed at the tile's corner, so the game must show the new position before the
    // press is sent.
    ASSERT_TRUE(WaitUntil([&] { return CornerOf(tile) == c.placed; }));
    // The order is taken after the placement, so the check at the end sees only what the press and
    // motion change.
    const std::vector<HWND> order = ChildrenTopFirst(form);

    const POINT from = ScreenPoint(c.placed.x + 41, c.placed.y + 41);
    MoveMouse(from);
    ASSERT_TRUE(WaitForPointerAt(from));
    PressButtonAt(c.button, from);
    Settle(form);
    // A move loop here would mean the right or middle button started a drag.
    EXPECT_EQ(MoveSizeWindowOf(form), nullptr);
    EXPECT_EQ(CornerOf(tile), c.rest) << "after the press";
    const POINT to{from.x + 120, from.y + 90};
    // Six steps of (20,15) end exactly at to, so the release happens where the motion stopped.
    for (int i = 1; i <= 6; ++i) MoveMouse({from.x + 20 * i, from.y + 15 * i});
    ReleaseButtonAt(c.button, to);
    Settle(form);
    ExpectLayoutBut({{tile, c.rest}});
    EXPECT_EQ(ChildrenTopFirst(form), order);
}

// (458,275) is 12 across and 9 down from (446,284), 15 away, so it snaps. (515,379) to (528,366)
// is about 18.4, so it snaps. (466,284) lies 20 from (446,284), so it stays, as does the tray
// corner.
INSTANTIATE_TEST_SUITE_P(
    Presses, SnapPressTest,
    testing::Values(PressCase{"right, 15 from a point", Button::Right, {458, 275}, {446, 284}},
                    PressCase{"middle, 18.4 from a point", Button::Middle, {515, 379}, {528, 366}},
                    PressCase{"right, exactly 20 from a point", Button::Right, {466, 284}, {466, 284}},
                    PressCase{"middle, in the tray", Button::Middle, {22, 224}, {22, 224}}));

TEST_F(DragTest, ReleasedOutsideTheWindowTheTileStaysWhereTheLoopLeftIt) {
    ASSERT_NO_FATAL_FAILURE(Unmaximise());
    RECT window;
    GetWindowRect(form, &window);
    // Aims 100 beyond the window's bottom-right, clamped to (1023,767). The assertion below skips
    // the test if the clamped point still falls inside the window.
    const POINT outside{std::min<LONG>(window.right + 100, 1023), std::min<LONG>(window.bottom + 100, 767)};
    ASSERT_FALSE(PtInRect(&window, outside)) << "no desktop beside the window";

    const HWND tile = Tile("Pic1", 4);
    const POINT grab{30, 40};
    const POINT from = ScreenPoint(22 + grab.x, 14 + grab.y);
    MoveMouse(from);
    ASSERT_TRUE(WaitForPointerAt(from));
    PressButtonAt(Button::Left, from);
    // The motion waits until the loop owns the tile, so no move reaches the game before the drag
    // has begun.
    ASSERT_TRUE(WaitUntil([&] { return MoveSizeWindowOf(form) == tile; }));
    for (int i = 1; i <= 10; ++i)
        MoveMouse({from.x + (outside.x - from.x) * i / 10, from.y + (outside.y - from.y) * i / 10});
    Settle(form);
    // Recorded after the loop has handled the motion but before the release, which must not move
    // the tile further.
    const Corner held = CornerOf(tile);
    ReleaseButtonAt(Button::Left, outside);
    ASSERT_TRUE(WaitUntil([&] { return MoveSizeWindowOf(form) == nullptr; }));
    Settle(form);

    EXPECT_EQ(CornerOf(tile), held);
    // The system's loop keeps the pointer inside the parent's client area: the tile follows it
    // only to the edge, and comes to rest there.
    RECT client;
    GetClientRect(form, &client);
    // The pointer stops at the client's last pixel, (right - 1, bottom - 1), so the corner is that
    // point minus the grab offset.
    EXPECT_EQ(held, (Corner{client.right - 1 - grab.x, client.bottom - 1 - grab.y}));
    ExpectLayoutBut({{tile, held}});
}

// Whether the capture shows the tray tile's pixels at the given tile pixels, now placed at corner.
bool ShowsTile(const Capture& now, const Capture& start, Corner corner, int trayTop, const RECT& part) {
    // Compares part, given in tile coordinates, against the tray tile at x 22 and trayTop in the
    // start capture. It stops at the first mismatch, and an empty part counts as shown.
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x)
            if (now.At(corner.x + x, corner.y + y) != start.At(22 + x, trayTop + y)) return false;
    return true;
}

TEST_F(DragTest, ReleasedOverTheRulesPictureTheTileStaysThereAboveIt) {
    const Capture start = CaptureClient(form);
    const HWND tile = Tile("Pic3", 4);
    // (300,20) lies far from every snap point, over the rules picture, so the tile stays where it
    // was let go.
    const Corner corner{300, 20};
    DragTileTo(tile, {41, 41}, corner);
    ExpectLayoutBut({{tile, corner}});
    EXPECT_TRUE(ShowsTile(CaptureClient(form), start, corner, 224, {0, 0, 82, 82}));
    const std::vector<HWND> order = ChildrenTopFirst(form);
    // Index 0 is the topmost child, so a smaller place means the tile is drawn above the picture.
    EXPECT_LT(PlaceIn(order, tile), PlaceIn(order, Control(RowOf("Picture1", -1))));
}

TEST_F(DragTest, ReleasedOverAButtonTheTileStaysThereBeneathIt) {
    const Capture start = CaptureClient(form);
    const HWND tile = Tile("Pic2", 4);
    const HWND button = Control(RowOf("Command1", -1));
    // Release at a corner that overlaps the button, which is beside the board.
    const Corner corner{700, 250};
    DragTileTo(tile, {41, 41}, corner);
    ExpectLayoutBut({{tile, corner}});
    const std::vector<HWND> order = ChildrenTopFirst(form);
    EXPECT_GT(PlaceIn(order, tile), PlaceIn(order, button));

    const Capture now = CaptureClient(form);
    const RECT tileRect{corner.x, corner.y, corner.x + 82, corner.y + 82};
    const RECT buttonRect = RectInParent(button);
    RECT overlap;
    // Without an overlap, the pixel check below would prove nothing.
    ASSERT_TRUE(IntersectRect(&overlap, &tileRect, &buttonRect));
    int covered = 0;
    for (int y = overlap.top; y < overlap.bottom; ++y)
        for (int x = overlap.left; x < overlap.right; ++x) covered += now.At(x, y) != start.At(x, y);
    EXPECT_EQ(covered, 0) << "button pixels covered by the tile";
    // Above the button the tile shows.
    EXPECT_TRUE(ShowsTile(now, start, corner, 118, {0, 0, 82, buttonRect.top - corner.y}));
}

TEST_F(DragTest, DraggingTheTopOffAFullStackTakesCopiesFourToZero) {
    std::map<HWND, Corner> moved;
    for (int k = 0; k < 5; ++k) {
        // Points along y 284, 82 apart. Each release corner is 5 right and 5 below its point,
        // about 7.07 away, so the tile snaps onto it.
        const Corner point{200 + 82 * k, 284};
        const HWND took = DragInMoveLoop(form, ScreenPoint(22 + 41, 224 + 41),
                                         ScreenPoint(point.x + 5 + 41, point.y + 5 + 41));
        // Each press on the same tray spot must take the next copy down, from index 4 to index 0.
        // The moved map keeps checking the copies placed earlier.
        EXPECT_EQ(took, Tile("Pic3", 4 - k)) << "drag " << k;
        moved[Tile("Pic3", 4 - k)] = point;
        ExpectLayoutBut(moved);
    }
}

struct ModifierCase {
    const char* what;
    std::vector<WORD> keys;
    friend void PrintTo(const ModifierCase& c, std::ostream* out) { *out << c.what; }
};

class ModifierTest : public DragTest, public testing::WithParamInterface<ModifierCase> {
  protected:
    // Releases the held keys even when a test stops midway, so none stays down for the next test.
    void TearDown() override {
        ReleaseKeys();
        DragTest::TearDown();
    }
    void ReleaseKeys() {
        // Keys are let up in the reverse order from the one in which they were pressed.
        for (auto key = GetParam().keys.rbegin(); key != GetParam().keys.rend(); ++key) KeyUp(*key);
    }
};

TEST_P(ModifierTest, HeldKeysChangeNothing) {
    const HWND tile = Tile("Pic2", 4);
    const POINT grab{20, 60};
    // The grab lies inside the Pic2 tray tile at (22,118). The release corner (383,202) is 19 from
    // (364,202), as in the first drop case.
    const POINT from = ScreenPoint(22 + grab.x, 118 + grab.y);
    MoveMouse(from);
    ASSERT_TRUE(WaitForPointerAt(from));
    for (WORD key : GetParam().keys) ASSERT_TRUE(KeyDownAndWait(key)) << "key " << key << " is not down";
    // Held when the press is taken. Once Wine's move loop grabs the pointer, it sets the keys back as
    // the display's keyboard has them; that is after the press and changes nothing either.
    EXPECT_EQ(DragInMoveLoop(form, from, ScreenPoint(383 + grab.x, 202 + grab.y)), tile);
    // The keys are let up before settling, so the layout is checked with no modifier held.
    ReleaseKeys();
    Settle(form);
    ExpectLayoutBut({{tile, {364, 202}}});
}

INSTANTIATE_TEST_SUITE_P(Keys, ModifierTest,
                         testing::Values(ModifierCase{"Shift", {VK_SHIFT}},
                                         ModifierCase{"Ctrl", {VK_CONTROL}}, ModifierCase{"Alt", {VK_MENU}},
                                         ModifierCase{"all three", {VK_SHIFT, VK_CONTROL, VK_MENU}}));

TEST_F(DragTest, DragsLeaveTheStackingOrderAsItWas) {
    const std::vector<HWND> before = ChildrenTopFirst(form);
    const std::vector<HWND> dragged = {Tile("Pic5", 4), Tile("Pic1", 4), Tile("Pic3", 4)};
    const Corner points[] = {{446, 284}, {200, 120}, {610, 530}};
    // The three points are snap points, so each tile lands exactly on its point.
    for (int k = 0; k < 3; ++k) DragTileTo(dragged[k], {41, 41}, points[k]);
    const std::vector<HWND> after = ChildrenTopFirst(form);

    std::ostringstream places;
    for (HWND tile : dragged)
        places << " " << Label(kStartLayout[PlaceIn(before, tile)]) << " " << PlaceIn(before, tile) << " -> "
               << PlaceIn(after, tile);
    EXPECT_EQ(after, before) << "places from the top:" << places.str();
}

// A drag that the player ends otherwise than by letting go: the tile is pressed at grab and carried
// until its corner is at corner, then end() runs with the left button still held.
class EndedDragTest : public DragTest {
  protected:
    void TearDown() override {
        // Releases the keys an end action may have left down after a failure.
        KeyUp(VK_ESCAPE);
        KeyUp(VK_RETURN);
        DragTest::TearDown();
    }

    // Without end, the drag ends as usual, by letting go.
    void CarryThenEnd(HWND tile, POINT grab, Corner corner, const std::function<void()>& end = {}) {
        const Corner start = CornerOf(tile);
        const POINT from = ScreenPoint(start.x + grab.x, start.y + grab.y);
        const POINT to = ScreenPoint(corner.x + grab.x, corner.y + grab.y);
        MoveMouse(from);
        ASSERT_TRUE(WaitForPointerAt(from));
        PressButtonAt(Button::Left, from);
        ASSERT_TRUE(WaitUntil([&] { return MoveSizeWindowOf(form) == tile; })) << "no move loop took it";
        // Eight interpolated steps, the last of which lands exactly on to.
        for (int i = 1; i <= 8; ++i)
            MoveMouse({from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8});
        // Waits until the tile has reached corner, so end() always acts on a tile that lies where
        // the test put it.
        ASSERT_TRUE(WaitUntil([&] { return CornerOf(tile) == corner; })) << "the tile did not follow";
        if (end) {
            end();
            // The result is not checked. The release below ends the drag in any case.
            WaitUntil([&] { return MoveSizeWindowOf(form) == nullptr; });
        }
        ReleaseButtonAt(Button::Left, to);
        WaitUntil([&] { return MoveSizeWindowOf(form) == nullptr; });
        Settle(form);
    }

    // The game still takes a drag and lands it.
    void ExpectStillPlays() {
        DWORD_PTR answer = 0;
        // WM_NULL with SMTO_ABORTIFHUNG returns zero if the game's thread is hung or does not
        // answer within the scaled 5s.
        EXPECT_NE(SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG,
                                      static_cast<UINT>(Scaled(5s).count()), &answer),
                  0);
        const HWND tile = Tile("Pic4", 4);
        // Let go only once the tile is there: a busy or emulated game follows the pointer late.
        CarryThenEnd(tile, {41, 41}, {205, 125});
        EXPECT_TRUE(WaitUntil([&] {
            return CornerOf(tile) == Corner{200, 120};
        })) << "lies at "
            << CornerOf(tile);
    }
};

TEST_F(EndedDragTest, EscapePutsTheTileBackAndKeepsTheStackingOrder) {
    const std::vector<HWND> before = ChildrenTopFirst(form);
    const HWND tile = Tile("Pic2", 4);
    CarryThenEnd(tile, {41, 41}, {300, 250}, [] { TapKey(VK_ESCAPE); });
    ExpectLayoutBut({});
    // The order is checked before and after ExpectStillPlays, so a restacking caused by the next
    // drag is caught too.
    EXPECT_EQ(ChildrenTopFirst(form), before);
    ExpectStillPlays();
    EXPECT_EQ(ChildrenTopFirst(form), before);
}

TEST_F(EndedDragTest, EnterLeavesTheTileWhereTheLoopLeftItThenSnaps) {
    const std::vector<HWND> before = ChildrenTopFirst(form);
    const HWND tile = Tile("Pic3", 4);
    // 19 right of the point (364, 202), as a release there would be.
    CarryThenEnd(tile, {30, 40}, {383, 202}, [] { TapKey(VK_RETURN); });
    ExpectLayoutBut({{tile, {364, 202}}});
    EXPECT_EQ(ChildrenTopFirst(form), before);
}

TEST_F(EndedDragTest, ARightClickDuringTheDragKeepsTheStackingOrderAndTheGameAnswers) {
    const std::vector<HWND> before = ChildrenTopFirst(form);
    const HWND tile = Tile("Pic5", 4);
    CarryThenEnd(tile, {41, 41}, {450, 300}, [&] {
        // Right-clicks at the tile's centre while the left button still holds the drag.
        const POINT at = ScreenPoint(450 + 41, 300 + 41);
        PressButtonAt(Button::Right, at);
        ReleaseButtonAt(Button::Right, at);
        Settle(form);
    });
    EXPECT_EQ(ChildrenTopFirst(form), before);
    ExpectStillPlays();
    EXPECT_EQ(ChildrenTopFirst(form), before);
}

}  // namespace
}  // namespace e2e
