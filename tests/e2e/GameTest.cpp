#include "GameTest.h"

namespace e2e {

void GameTest::SetUp() {
    game = std::make_unique<GameProcess>(GameExe(), GameLauncher());
    form = game->WaitForWindow(kFormClass);
    ASSERT_NE(form, nullptr) << "the game window did not show";
    SetForegroundWindow(form);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == form; }));
    Settle(form);
    controls_ = ChildrenTopFirst(form);
    ASSERT_EQ(controls_.size(), kStartLayout.size());
}

void GameTest::TearDown() {
    ReleaseButton(Button::Left);
    game.reset();
}

void GameTest::Unmaximise() {
    SendMessageW(form, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsZoomed(form); }));
    Settle(form);
}

void ThreeButtonGameTest::TearDown() {
    ReleaseButton(Button::Right);
    ReleaseButton(Button::Middle);
    GameTest::TearDown();
}

// Pixels of the area that differ from the grid on white; the first `report` of them are failures.
int GameTest::GridMismatches(const Capture& capture, int report) const {
    int wrong = 0;
    for (int y = 110; y < std::min(capture.height, 620); ++y)
        for (int x = 104; x < 686; ++x) {
            const COLORREF expected = IsGridPixel(x, y) ? RGB(0, 0, 0) : RGB(255, 255, 255);
            if (capture.At(x, y) != expected && wrong++ < report)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << capture.At(x, y);
        }
    return wrong;
}

void GameTest::ExpectGridWhole(const Capture& capture) const {
    EXPECT_EQ(GridMismatches(capture, 10), 0);
}

void GameTest::ExpectGridWholeOnceRepainted() {
    // Wine repaints what a change of size or cover uncovered in its own time, after the change.
    WaitUntil([&] { return GridMismatches(CaptureClient(form), 0) == 0; }, 3s);
    ExpectGridWhole(CaptureClient(form));
}

}  // namespace e2e
