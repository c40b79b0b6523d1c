// A test that plays the real game: starts Lumavik.exe, waits for its window and brings it forward.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "GameProcess.h"
#include "Input.h"
#include "Layout.h"
#include "Screen.h"

namespace e2e {

inline constexpr wchar_t kFormClass[] = L"LumavikForm";

class GameTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The control of a start-layout row, found by the stacking order at start.
    HWND Control(int row) const { return controls_.at(row); }
    HWND Tile(std::string_view name, int index) const { return Control(RowOf(name, index)); }
    POINT ScreenPoint(int x, int y) const { return ClientToScreenPoint(form, x, y); }
    // Checks the whole board grid, and nothing but the grid, in the area only it covers at start.
    void ExpectGridWhole(const Capture& capture) const;

    std::unique_ptr<GameProcess> game;
    HWND form = nullptr;

  private:
    std::vector<HWND> controls_;
};

}  // namespace e2e
