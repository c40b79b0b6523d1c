// The two buttons and the window's close box: restore puts every tile back at its home; exit and
// closing the window end the game at once, asking nothing and keeping nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameTest.h"

namespace e2e {
namespace {

constexpr int kCommand2Row = 0;
constexpr int kCommand1Row = 1;

struct Placement {
    const char* tile;
    int index;
    POINT drop;    // where the drag lets the tile's top-left corner go
    POINT landed;  // where it lies once snapped
};

// Copies are taken from the top of their stack, as a player's mouse finds them.
constexpr Placement kScattered[] = {
    {"Pic1", 4, {205, 125}, {200, 120}},  // cells
    {"Pic2", 4, {520, 440}, {528, 448}},
    {"Pic3", 4, {612, 280}, {610, 284}},  // grid points outside the board
    {"Pic4", 4, {364, 530}, {364, 530}},
    {"Pic5", 4, {615, 525}, {610, 530}},
    {"Pic1", 3, {330, 15}, {330, 15}},    // over the rules picture
    {"Pic2", 3, {740, 395}, {740, 395}},  // over part of "退 出"
    {"Pic3", 3, {446, 284}, {446, 284}},  // three on one cell
    {"Pic4", 3, {440, 290}, {446, 284}},
    {"Pic5", 3, {452, 278}, {446, 284}},
};

// Every child whose rectangle differs from the start layout's row for its control ID.
std::vector<std::string> Misplaced(HWND window) {
    std::vector<std::string> misplaced;
    for (HWND child : ChildrenTopFirst(window)) {
        const int row = GetDlgCtrlID(child) - 1;
        if (row < 0 || row >= static_cast<int>(kStartLayout.size())) {
            misplaced.push_back("unknown control " + std::to_string(row + 1));
            continue;
        }
        const ExpectedControl& expected = kStartLayout[row];
        const RECT rect = RectInParent(child);
        if (rect.left != expected.left || rect.top != expected.top ||
            rect.right - rect.left != expected.width || rect.bottom - rect.top != expected.height)
            misplaced.push_back(Label(expected) + " at " + std::to_string(rect.left) + "," +
                                std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
                                "x" + std::to_string(rect.bottom - rect.top));
    }
    return misplaced;
}

// The control IDs from the top of the stacking down; at start they count 1 to 28.
std::vector<int> StackingIds(HWND window) {
    std::vector<int> ids;
    for (HWND child : ChildrenTopFirst(window)) ids.push_back(GetDlgCtrlID(child));
    return ids;
}

std::vector<int> StartStackingIds() {
    std::vector<int> ids;
    for (int row = 0; row < static_cast<int>(kStartLayout.size()); ++row) ids.push_back(row + 1);
    return ids;
}

void ExpectSamePixels(const Capture& expected, const Capture& actual) {
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    int differing = 0;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (actual.At(x, y) != expected.At(x, y) && differing++ < 10)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual.At(x, y)
                              << ", at start " << expected.At(x, y);
    if (differing > 0) {
        const std::string dir = testing::TempDir();
        expected.Save(WindowsPath(dir + "restore_start.bmp"));
        actual.Save(WindowsPath(dir + "restore_after.bmp"));
        ADD_FAILURE() << differing << " pixels differ; both pictures saved in " << dir;
    }
}

class RestoreExitTest : public GameTest {
  protected:
    POINT Middle(HWND control) const {
        const RECT rect = RectInParent(control);
        return ScreenPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    // Under Wine each move warps the X pointer, and X's report of the pointer's old place comes back
    // later as one more move; a press lands wherever the pointer is then. A second move, once the
    // first has settled, starts where it ends, so nothing older is left to report.
    void PointTo(POINT screen) {
        for (int i = 0; i < 2; ++i) {
            MoveMouse(screen);
            Settle(GetDesktopWindow());
            Settle(form);
        }
    }

    void ClickAt(POINT screen) {
        PointTo(screen);
        PressButton(Button::Left);
        ReleaseButton(Button::Left);
    }

    bool InMoveLoop() const { return MoveSizeWindowOf(form) != nullptr; }

    // Drags a tile by its middle with the real mouse until its corner reaches the drop point.
    void DragTile(const Placement& placement) {
        SCOPED_TRACE(Label(placement.tile, placement.index));
        HWND tile = Tile(placement.tile, placement.index);
        const RECT from = RectInParent(tile);
        POINT grip{from.left + 41, from.top + 41};
        ASSERT_EQ(ChildWindowFromPointEx(form, grip, CWP_SKIPINVISIBLE), tile) << "not on top";
        PointTo(ScreenPoint(grip.x, grip.y));
        PressButton(Button::Left);
        // Moves sent before the loop holds the pointer would warp it, with late reports again.
        const bool moving = WaitUntil([&] { return InMoveLoop(); }, 5s);
        if (moving) {
            constexpr int kSteps = 6;
            for (int i = 1; i <= kSteps; ++i)
                MoveMouse(ScreenPoint(grip.x + (placement.drop.x - from.left) * i / kSteps,
                                      grip.y + (placement.drop.y - from.top) * i / kSteps));
        }
        ReleaseButton(Button::Left);
        ASSERT_TRUE(moving) << "the press started no move loop";
        ASSERT_TRUE(WaitUntil([&] { return !InMoveLoop(); }, 5s)) << "the move loop did not end";
        EXPECT_TRUE(WaitUntil(
            [&] {
                const RECT rect = RectInParent(tile);
                return rect.left == placement.landed.x && rect.top == placement.landed.y;
            },
            5s))
            << "lies at " << RectInParent(tile).left << "," << RectInParent(tile).top;
    }

    HWND ControlWithTab(int tab) const {
        for (int row = 0; row < static_cast<int>(kStartLayout.size()); ++row)
            if (kStartLayout[row].tabIndex == tab) return Control(row);
        return nullptr;
    }

    void TabTo(HWND target, int tabs) {
        for (int i = 0; i < tabs; ++i) TapKey(VK_TAB);
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(form) == target; }))
            << "not there after " << tabs << " tabs";
    }

    // Restore runs in the game's own time after the input that asks for it.
    void ExpectStartPlaces() {
        WaitUntil([&] { return Misplaced(form).empty(); });
        EXPECT_EQ(Misplaced(form), std::vector<std::string>{});
    }

    void Scatter() {
        for (const Placement& placement : kScattered) DragTile(placement);
        ASSERT_EQ(Misplaced(form).size(), std::size(kScattered));
    }

    // Where no tile's tip shows and no button looks hot.
    void ParkMouse() {
        RECT client;
        GetClientRect(form, &client);
        PointTo(ScreenPoint(client.right - 10, client.bottom - 10));
        Settle(form);
    }

    // Runs what must end the game and watches it end with code 0, no window showing on the way.
    void ExpectEndsAtOnce(const std::function<void()>& action) {
        const DWORD processId = game->Id();
        const std::vector<HWND> all = WindowsOf(processId);
        const std::set<HWND> before(all.begin(), all.end());
        action();
        std::set<HWND> appeared;
        const bool ended = WaitUntil(
            [&] {
                for (HWND window : WindowsOf(processId, true))
                    if (!before.contains(window)) appeared.insert(window);
                return !game->IsRunning();
            },
            10s);
        for (HWND window : appeared)
            ADD_FAILURE() << "a window showed: " << testing::PrintToString(ClassName(window)) << " "
                          << testing::PrintToString(WindowText(window));
        ASSERT_TRUE(ended) << "the game still runs";
        EXPECT_EQ(game->WaitForExit(0ms), std::optional<DWORD>(0));
    }

    void ExpectNextStartShowsTheStartLayout() {
        game = std::make_unique<GameProcess>(GameExe(), GameLauncher());
        form = game->WaitForWindow(kFormClass);
        ASSERT_NE(form, nullptr) << "the game did not start again";
        Settle(form);
        EXPECT_EQ(Misplaced(form), std::vector<std::string>{});
        EXPECT_EQ(StackingIds(form), StartStackingIds());
    }
};

TEST_F(RestoreExitTest, RestoreAfterDragsGivesTheStartLayoutPixelForPixel) {
    ParkMouse();
    const Capture start = CaptureClient(form);
    Scatter();

    // Neither the drags nor the restore change the stacking set when the window was built.
    EXPECT_EQ(StackingIds(form), StartStackingIds());
    ClickAt(Middle(Control(kCommand1Row)));
    ExpectStartPlaces();
    EXPECT_EQ(StackingIds(form), StartStackingIds());
    for (int row = 0; row < static_cast<int>(kStartLayout.size()); ++row)
        EXPECT_TRUE(IsWindowVisible(Control(row))) << Label(kStartLayout[row]);

    // The clicked button keeps the focus and its focus rectangle; at start the first tile had it.
    TabTo(Tile("Pic1", 0), static_cast<int>(kStartLayout.size()) - kStartLayout[kCommand1Row].tabIndex);
    ParkMouse();
    ExpectSamePixels(start, CaptureClient(form));

    ClickAt(Middle(Control(kCommand1Row)));
    ASSERT_TRUE(WaitUntil([&] {
        return FocusOf(form) == Control(kCommand1Row) &&
               (SendMessageW(Control(kCommand1Row), BM_GETSTATE, 0, 0) & BST_PUSHED) == 0;
    })) << "the click did not get to the button";
    Settle(form);
    EXPECT_EQ(Misplaced(form), std::vector<std::string>{}) << "a second restore";
    EXPECT_EQ(StackingIds(form), StartStackingIds());
}

TEST_F(RestoreExitTest, SpaceOnTheRestoreButtonReachedByTabRestores) {
    // Pic1(0), the start focus, comes last, so the focus is on it again when the drags are done.
    const Placement row[] = {{"Pic1", 4, {200, 120}, {200, 120}},
                             {"Pic1", 3, {282, 120}, {282, 120}},
                             {"Pic1", 2, {364, 120}, {364, 120}},
                             {"Pic1", 1, {446, 120}, {446, 120}},
                             {"Pic1", 0, {528, 120}, {528, 120}}};
    for (const Placement& placement : row) DragTile(placement);
    ASSERT_EQ(FocusOf(form), Tile("Pic1", 0));

    TabTo(Control(kCommand1Row),
          kStartLayout[kCommand1Row].tabIndex - kStartLayout[RowOf("Pic1", 0)].tabIndex);
    EXPECT_EQ(Misplaced(form).size(), std::size(row)) << "walking the focus moved a tile";

    TapKey(VK_SPACE);
    ExpectStartPlaces();
    EXPECT_EQ(StackingIds(form), StartStackingIds());
    EXPECT_TRUE(game->IsRunning());
}

TEST_F(RestoreExitTest, SpaceWhileATileHasTheFocusDoesNothing) {
    ParkMouse();
    const Capture start = CaptureClient(form);
    ASSERT_EQ(FocusOf(form), Tile("Pic1", 0));
    TapKey(VK_SPACE);
    // The focus moving on shows that the space was taken before it.
    TabTo(ControlWithTab(1), 1);
    EXPECT_TRUE(game->IsRunning());
    EXPECT_EQ(Misplaced(form), std::vector<std::string>{});
    EXPECT_EQ(StackingIds(form), StartStackingIds());
    ExpectSamePixels(start, CaptureClient(form));

    // Also with a tile on the board: it stays there.
    DragTile({"Pic2", 4, {364, 284}, {364, 284}});
    ASSERT_EQ(FocusOf(form), Tile("Pic2", 4));
    TapKey(VK_SPACE);
    TabTo(ControlWithTab(kStartLayout[RowOf("Pic2", 4)].tabIndex + 1), 1);
    EXPECT_TRUE(game->IsRunning());
    const RECT rect = RectInParent(Tile("Pic2", 4));
    EXPECT_EQ(rect.left, 364);
    EXPECT_EQ(rect.top, 284);
}

TEST_F(RestoreExitTest, ExitEndsTheGameAtOnceAndKeepsNothing) {
    Scatter();
    ExpectEndsAtOnce([&] { ClickAt(Middle(Control(kCommand2Row))); });
    ExpectNextStartShowsTheStartLayout();
}

enum class CloseWay { CloseBox, SystemMenu, AltF4 };

class CloseTest : public RestoreExitTest, public testing::WithParamInterface<CloseWay> {
  protected:
    // The close box's middle, from the frame metrics of a window with a sizing frame.
    POINT CloseBox() const {
        RECT frame;
        GetWindowRect(form, &frame);
        return {frame.right - GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXSIZE) / 2,
                frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYSIZE) / 2};
    }
};

TEST_P(CloseTest, EndsTheGameAtOnceAndKeepsNothing) {
    DragTile({"Pic3", 4, {282, 202}, {282, 202}});
    DragTile({"Pic5", 4, {450, 370}, {446, 366}});
    switch (GetParam()) {
        case CloseWay::CloseBox: {
            const POINT box = CloseBox();
            ASSERT_EQ(SendMessageW(form, WM_NCHITTEST, 0, MAKELPARAM(box.x, box.y)), HTCLOSE);
            ExpectEndsAtOnce([&] { ClickAt(box); });
            break;
        }
        case CloseWay::SystemMenu:
            TapKey(VK_SPACE, {VK_MENU});
            ASSERT_TRUE(WaitUntil([&] {
                for (HWND window : WindowsOf(game->Id(), true))
                    if (ClassName(window) == L"#32768") return true;
                return false;
            })) << "no system menu";
            ExpectEndsAtOnce([] { TapKey('C'); });
            break;
        case CloseWay::AltF4:
            ExpectEndsAtOnce([] { TapKey(VK_F4, {VK_MENU}); });
            break;
    }
    ExpectNextStartShowsTheStartLayout();
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest,
                         testing::Values(CloseWay::CloseBox, CloseWay::SystemMenu, CloseWay::AltF4),
                         [](const testing::TestParamInfo<CloseWay>& info) {
                             switch (info.param) {
                                 case CloseWay::CloseBox:
                                     return "CloseBox";
                                 case CloseWay::SystemMenu:
                                     return "SystemMenu";
                                 case CloseWay::AltF4:
                                     return "AltF4";
                             }
                             return "";
                         });

}  // namespace
}  // namespace e2e
