// Hundreds of random presses, drags and releases with all three buttons: afterwards the game still
// runs, every control is still there, and it holds no more system objects than before.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "GameTest.h"

namespace e2e {
namespace {

constexpr int kPresses = 500;
// This many more GDI objects, and separately this many more USER objects, than before the storm
// are still allowed.
constexpr DWORD kObjectSlack = 8;
// With a fixed seed, the random engine gives the same stream of numbers on every run.
constexpr unsigned kSeed = 20240611;

// A snapshot of the game process's memory figures, its counts of system objects and its windows,
// taken before, during and after the storm.
struct Resources {
    SIZE_T privateBytes = 0;
    SIZE_T workingSet = 0;
    SIZE_T commit = 0;
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    bool objectsCounted = false;  // Wine does not count them
    int windows = 0;
};

// The process's top-level windows and all their descendants.
int CountWindowsOf(DWORD processId) {
    int windows = 0;
    for (HWND window : WindowsOf(processId)) {
        ++windows;
        // EnumChildWindows visits all descendants of a window, not only its direct children; the
        // callback adds one to the count passed in through param.
        EnumChildWindows(
            window,
            [](HWND, LPARAM param) -> BOOL {
                ++*reinterpret_cast<int*>(param);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&windows));
    }
    return windows;
}

Resources Measure(DWORD processId) {
    Resources r;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    // When the process cannot be opened, every figure stays zero and objectsCounted stays false,
    // so the object checks are skipped.
    if (process == nullptr) return r;
    // cb tells the call that the extended structure is being passed, even though it goes in
    // through a pointer to the base type.
    PROCESS_MEMORY_COUNTERS_EX memory{.cb = sizeof(PROCESS_MEMORY_COUNTERS_EX)};
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
        r.privateBytes = memory.PrivateUsage;
        r.workingSet = memory.WorkingSetSize;
        r.commit = memory.PagefileUsage;
    }
    // Clearing the last error first separates the two cases: a count of zero together with
    // ERROR_CALL_NOT_IMPLEMENTED means the system cannot count objects, while any other zero is
    // still taken as a real count.
    SetLastError(ERROR_SUCCESS);
    r.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
    r.objectsCounted = !(r.gdiObjects == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED);
    r.userObjects = GetGuiResources(process, GR_USEROBJECTS);
    CloseHandle(process);
    r.windows = CountWindowsOf(processId);
    return r;
}

// Each figure is recorded as a test property under the given prefix, such as "BeforeGdiObjects",
// and the same figures are printed on one line. Object counts that could not be taken show as
// "n/a".
void Report(testing::Test& test, const char* when, const Resources& r) {
    const std::string prefix = when;
    test.RecordProperty(prefix + "PrivateBytes", std::to_string(r.privateBytes));
    test.RecordProperty(prefix + "WorkingSet", std::to_string(r.workingSet));
    test.RecordProperty(prefix + "Commit", std::to_string(r.commit));
    test.RecordProperty(prefix + "GdiObjects", r.objectsCounted ? std::to_string(r.gdiObjects) : "n/a");
    test.RecordProperty(prefix + "UserObjects", r.objectsCounted ? std::to_string(r.userObjects) : "n/a");
    test.RecordProperty(prefix + "Windows", r.windows);
    std::cout << when << ": private " << r.privateBytes << " B, working set " << r.workingSet << " B, commit "
              << r.commit << " B, GDI "
              << (r.objectsCounted ? std::to_string(r.gdiObjects) : "n/a (not implemented)") << ", USER "
              << (r.objectsCounted ? std::to_string(r.userObjects) : "n/a") << ", windows " << r.windows
              << "\n";
}

bool Contains(const std::vector<HWND>& windows, HWND window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

class StormTest : public ThreeButtonGameTest {};

TEST_F(StormTest, RandomPressesLeaveTheGameRunningWholeAndFlat) {
    // Restored, the window leaves desktop beside it to let go over.
    ASSERT_NO_FATAL_FAILURE(Unmaximise());

    // The children before the storm, which are compared at the end, ignoring their order.
    const std::vector<HWND> children = ChildrenTopFirst(form);
    std::vector<HWND> tiles;
    // Rows whose index is not negative are the tiles; exactly 25 of them must exist.
    for (std::size_t row = 0; row < kStartLayout.size(); ++row)
        if (kStartLayout[row].index >= 0) tiles.push_back(Control(row));
    ASSERT_EQ(tiles.size(), 25u);

    RECT client;
    GetClientRect(form, &client);
    RECT window;
    GetWindowRect(form, &window);
    RECT clientOnScreen = client;
    // A count of 2 converts both corners of the rectangle to screen coordinates.
    MapWindowPoints(form, HWND_DESKTOP, reinterpret_cast<POINT*>(&clientOnScreen), 2);
    // Pressed, it would end the game.
    const RECT exitButton = RectInParent(Control(RowOf("Command2", -1)));

    std::mt19937 random(kSeed);
    // Both bounds are included: pick(0, 3) returns 0, 1, 2 or 3.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    const Resources before = Measure(game->Id());
    Resources early;
    const auto start = std::chrono::steady_clock::now();
    int presses[3] = {};
    int loops = 0;
    int missedLoops = 0;
    for (int press = 0; press < kPresses; ++press) {
        // Mostly on a tile, else anywhere in the client area.
        POINT at;
        // Three times in four the point lands on a random tile, at an offset of 0 to 81 inside its
        // 82-pixel square. The loop retries until the point lies in the client area and off the
        // exit button, because a tile can reach past the client area.
        do {
            if (pick(0, 3) > 0) {
                const RECT rect = RectInParent(tiles[pick(0, 24)]);
                at = {rect.left + pick(0, 81), rect.top + pick(0, 81)};
            } else {
                at = {pick(0, client.right - 1), pick(0, client.bottom - 1)};
            }
        } while (!PtInRect(&client, at) || PtInRect(&exitButton, at));
        const POINT from = ScreenPoint(at.x, at.y);

        // Let go in the client area or on the desktop, never on the window's frame or caption.
        POINT to = from;
        // Each round goes on with a chance of 7 in 8. It picks a point in the client area half the
        // time, and a point anywhere in 1024 by 768 of the screen otherwise. The point is kept
        // only if it lies in the client area or off the window altogether; otherwise the release
        // point goes back to the press point and the loop tries again.
        while (pick(0, 7) > 0) {
            to = pick(0, 1) ? ScreenPoint(pick(0, client.right - 1), pick(0, client.bottom - 1))
                            : POINT{pick(0, 1023), pick(0, 767)};
            if (PtInRect(&clientOnScreen, to) || !PtInRect(&window, to)) break;
            to = from;
        }

        // Left is pressed with a chance of 2 in 4; right and middle each have a chance of 1 in 4.
        const int which = pick(0, 3);
        const Button button = which < 2 ? Button::Left : which == 2 ? Button::Right : Button::Middle;
        ++presses[static_cast<int>(button)];
        const HWND under = WindowFromPoint(from);
        // A left press on a tile must start a move loop on that tile; each press where the
        // returned window is a different one counts as missed, and none may be missed.
        if (button == Button::Left && Contains(tiles, under)) {
            if (DragInMoveLoop(form, from, to, pick(1, 5)) == under)
                ++loops;
            else
                ++missedLoops;
        } else {
            // Any other press is made by hand: wait for the pointer to arrive, press, move toward
            // the release point, release there, and let the form settle.
            MoveMouse(from);
            WaitForPointerAt(from);
            PressButtonAt(button, from);
            const int steps = pick(1, 5);
            for (int i = 1; i <= steps; ++i)
                MoveMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            ReleaseButtonAt(button, to);
            Settle(form);
        }
        ASSERT_TRUE(game->IsRunning()) << "ended at press " << press;
        // An extra measurement after the first 100 presses, reported as After100.
        if (press == 99) early = Measure(game->Id());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Still running and answering.
    ASSERT_TRUE(game->IsRunning());
    DWORD_PTR answer;
    // The send returns zero if the form's thread is hung or gives no answer within 5000 ms.
    EXPECT_NE(SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0);
    std::vector<HWND> now = ChildrenTopFirst(form);
    std::vector<HWND> then = children;
    // Both lists are sorted so that the comparison checks which children exist, not their order.
    std::sort(now.begin(), now.end());
    std::sort(then.begin(), then.end());
    EXPECT_EQ(now, then);
    for (HWND tile : tiles) {
        const RECT rect = RectInParent(tile);
        EXPECT_TRUE(IsWindow(tile) && IsWindowVisible(tile) && GetParent(tile) == form) << tile;
        EXPECT_EQ(rect.right - rect.left, 82) << tile;
        EXPECT_EQ(rect.bottom - rect.top, 82) << tile;
    }
    EXPECT_EQ(missedLoops, 0) << "left presses on a tile that started no move loop";

    // And a drag after it all still snaps.
    auto visible = std::find_if(tiles.begin(), tiles.end(), [&](HWND tile) {
        const RECT rect = RectInParent(tile);
        const POINT centre{rect.left + 41, rect.top + 41};
        return PtInRect(&client, centre) && WindowFromPoint(ScreenPoint(centre.x, centre.y)) == tile;
    });
    ASSERT_NE(visible, tiles.end()) << "no tile shows its centre";
    const RECT rect = RectInParent(*visible);
    // Lets go 7 pixels right of and below where the centre would be if the tile sat at 446,284;
    // the tile is expected to end up exactly at 446,284.
    EXPECT_EQ(DragInMoveLoop(form, ScreenPoint(rect.left + 41, rect.top + 41),
                             ScreenPoint(446 + 7 + 41, 284 + 7 + 41)),
              *visible);
    const RECT landed = RectInParent(*visible);
    EXPECT_EQ(landed.left, 446);
    EXPECT_EQ(landed.top, 284);

    const Resources after = Measure(game->Id());
    std::cout << kPresses << " presses (left " << presses[0] << ", right " << presses[1] << ", middle "
              << presses[2] << "), " << loops << " move loops, in " << seconds << " s\n";
    RecordProperty("Presses", kPresses);
    RecordProperty("MoveLoops", loops);
    RecordProperty("Seconds", std::to_string(seconds));
    Report(*this, "Before", before);
    Report(*this, "After100", early);
    Report(*this, "After", after);
    // After the storm the game may have at most two more windows than it had before.
    EXPECT_LE(after.windows, before.windows + 2);
    // Object counts are compared only when they could be taken before the storm.
    if (before.objectsCounted) {
        EXPECT_LE(after.gdiObjects, before.gdiObjects + kObjectSlack);
        EXPECT_LE(after.userObjects, before.userObjects + kObjectSlack);
    }
}

}  // namespace
}  // namespace e2e
