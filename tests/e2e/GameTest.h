// A test that plays the real game: starts Lumavik.exe, waits for its window and brings it forward.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Layout.h"
#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Input.h"
#include "tests/support/Screen.h"
#include "tests/support/WindowQueries.h"

namespace e2e {

using namespace testsupport;

inline constexpr wchar_t kFormClass[] = L"LumavikForm";

class GameTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The control of a start-layout row, found by the stacking order at start.
    HWND Control(int row) const { return controls_.at(row); }
    HWND Tile(std::string_view name, int index) const { return Control(RowOf(name, index)); }
    POINT ScreenPoint(int x, int y) const { return ClientToScreenPoint(form, x, y); }
    // Takes the window out of its maximised state, as its caption button would.
    void Unmaximise();
    // Checks the whole board grid, and nothing but the grid, in the area only it covers at start.
    void ExpectGridWhole(const Capture& capture) const;
    // The same, on the screen once the window has repainted after a change.
    void ExpectGridWholeOnceRepainted();

    std::unique_ptr<GameProcess> game;
    HWND form = nullptr;

  private:
    int GridMismatches(const Capture& capture, int report) const;

    std::vector<HWND> controls_;
};

// A game test that presses the right and middle buttons too, and lets go of them at its end.
class ThreeButtonGameTest : public GameTest {
  protected:
    void TearDown() override;
};

}  // namespace e2e
