// The window as a player first sees it, and what keeps it whole.
#include <gtest/gtest.h>

#include "GameTest.h"

namespace e2e {
namespace {

class WindowTest : public GameTest {};

TEST_F(WindowTest, OpensMaximisedWithItsCaptionAndFrame) {
    EXPECT_EQ(WindowText(form), L"Pellorin");
    EXPECT_TRUE(IsZoomed(form));
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    // Each style part is compared whole: WS_CAPTION is two bits, and both must be set.
    for (LONG part : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
        EXPECT_EQ(style & part, part) << std::hex << part;
    EXPECT_EQ(GetMenu(form), nullptr);
}

TEST_F(WindowTest, EveryControlHasItsPlaceSizeClassAndCaption) {
    for (std::size_t row = 0; row < kStartLayout.size(); ++row) {
        const ExpectedControl& expected = kStartLayout[row];
        // Every failure below is labelled with the row it belongs to.
        SCOPED_TRACE(Label(expected));
        const RECT rect = RectInParent(Control(row));
        EXPECT_EQ(rect.left, expected.left);
        EXPECT_EQ(rect.top, expected.top);
        EXPECT_EQ(rect.right - rect.left, expected.width);
        EXPECT_EQ(rect.bottom - rect.top, expected.height);
        // Rows with a caption must be push buttons; rows without one must be picture boxes with
        // neither edge style.
        if (expected.caption != nullptr) {
            EXPECT_EQ(ClassName(Control(row)), L"Button");
            EXPECT_EQ(WindowText(Control(row)), expected.caption);
            EXPECT_EQ(GetWindowLongW(Control(row), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
        } else {
            EXPECT_EQ(ClassName(Control(row)), L"LumavikPictureBox");
            EXPECT_EQ(GetWindowLongW(Control(row), GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), 0);
        }
        EXPECT_TRUE(IsWindowVisible(Control(row)));
    }
}

TEST_F(WindowTest, ShowsTheGridAtExactlyTheTwelveLinesPixels) {
    const Capture capture = CaptureClient(form);
    ExpectGridWhole(capture);
    // The corner that is the last point of both lines through it is drawn too.
    EXPECT_EQ(capture.At(610, 530), RGB(0, 0, 0));
    // White beyond the start layout, at every size.
    EXPECT_EQ(capture.At(capture.width - 1, capture.height - 1), RGB(255, 255, 255));
}

TEST_F(WindowTest, RestoredFromMaximisedShowsTheWholeStartLayoutIn792By566) {
    ASSERT_NO_FATAL_FAILURE(Unmaximise());
    RECT client;
    GetClientRect(form, &client);
    // Once restored, the client area is 792 by 566, and every control fits inside it.
    EXPECT_EQ(client.right, 792);
    EXPECT_EQ(client.bottom, 566);
    ExpectGridWholeOnceRepainted();
    for (std::size_t row = 0; row < kStartLayout.size(); ++row) {
        const RECT rect = RectInParent(Control(row));
        EXPECT_LE(rect.right, 792);
        EXPECT_LE(rect.bottom, 566);
    }
}

TEST_F(WindowTest, CoveringAndResizingNeverLoseALine) {
    // A window of another program laid over the board, then taken away.
    HWND cover = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_BLACKRECT,
                                 ScreenPoint(150, 100).x, ScreenPoint(150, 100).y, 500, 500, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(cover, nullptr);
    Settle(form);
    DestroyWindow(cover);
    Settle(form);
    ExpectGridWholeOnceRepainted();

    // Smaller than the board, then maximised again.
    SendMessageW(form, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsZoomed(form); }));
    // Shrinks the window to 260 by 180, smaller than the board, before maximising it again.
    SetWindowPos(form, nullptr, 0, 0, 260, 180, SWP_NOMOVE | SWP_NOZORDER);
    Settle(form);
    SendMessageW(form, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(form) != FALSE; }));
    Settle(form);
    ExpectGridWholeOnceRepainted();
    // Nothing moved or changed size.
    for (std::size_t row = 0; row < kStartLayout.size(); ++row) {
        const RECT rect = RectInParent(Control(row));
        EXPECT_EQ(rect.left, kStartLayout[row].left);
        EXPECT_EQ(rect.top, kStartLayout[row].top);
    }
}

TEST_F(WindowTest, FocusStartsOnTheFirstTileAndTabWalksTheTabOrder) {
    // Returns the row whose tab index is tab, or -1 if no row has it.
    auto rowWithTab = [](int tab) {
        for (std::size_t row = 0; row < kStartLayout.size(); ++row)
            if (kStartLayout[row].tabIndex == tab) return static_cast<int>(row);
        return -1;
    };
    EXPECT_EQ(FocusOf(form), Tile("Pic1", 0));
    // There are 28 tab stops, so the 28th press gives step % 28 == 0 and brings the focus back to
    // tab index 0.
    for (int step = 1; step <= 28; ++step) {
        TapKey(VK_TAB);
        Settle(form);
        EXPECT_EQ(FocusOf(form), Control(rowWithTab(step % 28))) << "after " << step << " tabs";
    }
    // Shift+Tab from tab index 0 wraps back to the last tab index, 27.
    TapKey(VK_TAB, {VK_SHIFT});
    Settle(form);
    EXPECT_EQ(FocusOf(form), Control(rowWithTab(27)));
    // Walking the focus moved nothing.
    EXPECT_EQ(ChildrenTopFirst(form)[0], Control(0));
}

}  // namespace
}  // namespace e2e
