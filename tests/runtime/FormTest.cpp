// The window engine with a small description of its own: what it builds, how it routes events,
// how the focus walks and what the persistent image keeps.
#include "runtime/Form.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/FormInternals.h"
#include "runtime/RuntimeError.h"
#include "runtime/WindowClasses.h"
#include "tests/support/WindowQueries.h"
#include "tests/support/RaisedError.h"

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Form;
using runtime::FormInternals;
using runtime::Integer;
using runtime::MouseEvent;
using testsupport::ChildrenTopFirst;
using testsupport::ClassName;
using testsupport::RectInParent;
using testsupport::WindowText;

namespace {

// The start routine registers the window classes once per process; these tests build forms without it.
class WindowClasses : public testing::Environment {
    // Runs once before the first test; gtest owns the environment and deletes it.
    void SetUp() override { runtime::RegisterWindowClasses(); }
};
// Registered during static initialization, so the classes exist before any test builds a form.
testing::Environment* const gWindowClasses = testing::AddGlobalTestEnvironment(new WindowClasses);

// Written by the plain-function handlers below; each SetUp resets it.
struct Recorded {
    std::vector<std::string> events;
    // Counts Load calls made while the form's window was not yet visible.
    int loadsWhileHidden = 0;
    MouseEvent lastPress{};
    int lastIndex = -1;
};
Recorded gRecorded;

void OnLoad(Form& me) {
    gRecorded.events.push_back("Load");
    if (!IsWindowVisible(FormInternals::Handle(me))) ++gRecorded.loadsWhileHidden;
}
void OnOkClick(Form&) {
    gRecorded.events.push_back("Ok.Click");
}
// index is the copy's index within the Box array, not its row.
void OnBoxMouseDown(Form&, Integer index, const MouseEvent& event) {
    gRecorded.events.push_back("Box.MouseDown");
    gRecorded.lastIndex = index.Value();
    gRecorded.lastPress = event;
}

// Rows in creation order. The two Box rows form one control array, listed as copy 1 and then copy
// 0 at the same rectangle, and Back lies under both. The tab indexes are 3, 0, 2, 1, 4, so row
// order, array index and tab order all differ.
constexpr ControlDescription kRows[] = {
    {.kind = ControlKind::CommandButton,
     .name = "Ok",
     .left = 300,
     .top = 20,
     .width = 80,
     .height = 30,
     .tabIndex = 3,
     .caption = L"确 定",
     .onClick = OnOkClick},
    {.kind = ControlKind::PictureBox,
     .name = "Box",
     .index = 1,
     .left = 10,
     .top = 10,
     .width = 50,
     .height = 40,
     .tabIndex = 0,
     .toolTipText = L"提示",
     .borderStyle = runtime::BorderStyle::None,
     .onMouseDown = OnBoxMouseDown},
    {.kind = ControlKind::PictureBox,
     .name = "Box",
     .index = 0,
     .left = 10,
     .top = 10,
     .width = 50,
     .height = 40,
     .tabIndex = 2,
     .borderStyle = runtime::BorderStyle::None,
     .onMouseDown = OnBoxMouseDown},
    {.kind = ControlKind::CommandButton,
     .name = "Cancel",
     .left = 300,
     .top = 60,
     .width = 80,
     .height = 30,
     .tabIndex = 1,
     .caption = L"取消"},
    {.kind = ControlKind::PictureBox,
     .name = "Back",
     .left = 0,
     .top = 0,
     .width = 200,
     .height = 100,
     .tabIndex = 4},
};

// A 400 by 300 white client area with a persistent image, placed manually, whose Load handler
// records when it runs.
const runtime::FormDescription kDescription{
    .name = "frmTest",
    .caption = L"测试",
    .backColor = runtime::Rgb(255, 255, 255),
    .autoRedraw = true,
    .clientWidth = 400,
    .clientHeight = 300,
    .startUpPosition = runtime::StartUpPosition::Manual,
    .controls = kRows,
    .onLoad = OnLoad,
};

// Dispatches every queued message of this thread and returns as soon as the queue is empty,
// without waiting.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class FormTest : public testing::Test {
  protected:
    void SetUp() override {
        gRecorded = {};
        form = FormInternals::Build(kDescription);
        FormInternals::LoadAndShow(*form);
        SetForegroundWindow(Window());
        Pump();
    }
    void TearDown() override {
        // The form is destroyed first and then pumped, so no message of this form is left queued.
        form.reset();
        Pump();
    }
    HWND Window() const { return FormInternals::Handle(*form); }
    // row indexes kRows; Controls keeps the same order, as the class and rectangle test checks.
    HWND Child(int row) const { return FormInternals::Handle(*FormInternals::Controls(*form)[row]); }
    COLORREF ScreenPixel(int x, int y) {
        // Invalidates and paints the window and all its children now, so the pixel read reflects
        // what a repaint draws.
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
        HDC dc = GetDC(Window());
        COLORREF pixel = GetPixel(dc, x, y);
        ReleaseDC(Window(), dc);
        return pixel;
    }

    std::unique_ptr<Form> form;
};

TEST_F(FormTest, CreatesControlsInRowOrderWithTheFirstOnTop) {
    const std::vector<HWND> stacking = ChildrenTopFirst(Window());
    ASSERT_EQ(stacking.size(), std::size(kRows));
    // Z order from the top must equal row order: row 0, the Ok button, above everything, and Back
    // at the bottom.
    for (std::size_t row = 0; row < stacking.size(); ++row) EXPECT_EQ(stacking[row], Child(row)) << row;
}

TEST_F(FormTest, EachControlHasItsClassCaptionAndRectangle) {
    for (std::size_t row = 0; row < std::size(kRows); ++row) {
        const ControlDescription& d = kRows[row];
        HWND window = Child(row);
        // Command buttons are standard Button windows; picture boxes use the runtime's own class.
        EXPECT_EQ(ClassName(window),
                  d.kind == ControlKind::CommandButton ? L"Button" : runtime::kPictureBoxClass);
        EXPECT_EQ(WindowText(window), std::wstring(d.caption));
        const RECT rect = RectInParent(window);
        EXPECT_EQ(rect.left, d.left) << row;
        EXPECT_EQ(rect.top, d.top) << row;
        EXPECT_EQ(rect.right - rect.left, d.width) << row;
        EXPECT_EQ(rect.bottom - rect.top, d.height) << row;
    }
}

TEST_F(FormTest, WindowHasCaptionClientSizeAndSizableFrame) {
    EXPECT_EQ(WindowText(Window()), L"测试");
    RECT client;
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 300);
    const LONG style = GetWindowLongW(Window(), GWL_STYLE);
    // The frame is sizable, with a maximize box and a system menu, even though a fixed client size
    // is given.
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
}

TEST_F(FormTest, LoadRunsOnceBeforeTheWindowShows) {
    EXPECT_EQ(gRecorded.events, std::vector<std::string>{"Load"});
    // Load ran exactly once, and the window was still hidden when it did.
    EXPECT_EQ(gRecorded.loadsWhileHidden, 1);
    EXPECT_TRUE(IsWindowVisible(Window()));
}

TEST_F(FormTest, ControlArraysFindCopiesByIndex) {
    // Copy 0 is row 2 and copy 1 is row 1, so the lookup goes by index, not by row order.
    EXPECT_EQ(FormInternals::Handle(form->Array("Box")(0)), Child(2));
    EXPECT_EQ(FormInternals::Handle(form->Array("Box")(1)), Child(1));
    // Below, just past and far past the existing copies: each one raises.
    for (int missing : {-1, 2, 32767})
        EXPECT_EQ(testsupport::RaisedError([&] { form->Array("Box")(missing); }),
                  runtime::ErrorNumber::ControlArrayElementMissing)
            << missing;
}

TEST_F(FormTest, LeftTopAndMoveChangeOnlyWhatTheyName) {
    runtime::Control& box = form->Array("Box")(0);
    // SetTop leaves Left alone and SetLeft leaves Top alone; negative values are kept as given.
    box.SetTop(77);
    EXPECT_EQ(box.Left(), 10.0f);
    EXPECT_EQ(box.Top(), 77.0f);
    box.SetLeft(-30);
    EXPECT_EQ(box.Left(), -30.0f);
    EXPECT_EQ(box.Top(), 77.0f);
    // Move with two arguments sets only the position, and the 50 by 40 size stays.
    box.Move(120, 33.0f);
    const RECT rect = RectInParent(FormInternals::Handle(box));
    EXPECT_EQ(rect.left, 120);
    EXPECT_EQ(rect.top, 33);
    EXPECT_EQ(rect.right - rect.left, 50);
    EXPECT_EQ(rect.bottom - rect.top, 40);
    // Moving changes no stacking.
    EXPECT_EQ(GetWindow(Child(1), GW_HWNDNEXT), Child(2));
}

TEST_F(FormTest, HwndIsTheControlsWindowHandle) {
    // hWnd returns the handle as an integer; converted back, it must be the same window.
    EXPECT_EQ(reinterpret_cast<HWND>(static_cast<INT_PTR>(form->Array("Box")(1).hWnd())), Child(1));
}

TEST_F(FormTest, ButtonClickReachesItsHandler) {
    gRecorded.events.clear();
    // BM_CLICK makes the button notify its parent, which must route the click to OnOkClick.
    SendMessageW(Child(0), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(gRecorded.events, std::vector<std::string>{"Ok.Click"});
}

TEST_F(FormTest, SpaceBarOnAFocusedButtonClicksIt) {
    gRecorded.events.clear();
    SetFocus(Child(0));
    // A key press and release of Space, sent straight to the focused button, must produce exactly
    // one click.
    SendMessageW(Child(0), WM_KEYDOWN, VK_SPACE, 0x00390001);
    SendMessageW(Child(0), WM_KEYUP, VK_SPACE, 0xC0390001);
    Pump();
    EXPECT_EQ(gRecorded.events, std::vector<std::string>{"Ok.Click"});
}

struct Press {
    UINT down;
    UINT up;
    WPARAM keys;
    int button;
    int shift;
};

class MouseDownRouting : public FormTest, public testing::WithParamInterface<Press> {};

// Child(1) is Box copy 1, so the handler gets index 1, and the press coordinates arrive unchanged
// as x 7 and y 9.
TEST_P(MouseDownRouting, PassesIndexButtonShiftAndPositionAndHoldsTheCapture) {
    const Press& p = GetParam();
    gRecorded.events.clear();
    SendMessageW(Child(1), p.down, p.keys, MAKELPARAM(7, 9));
    EXPECT_EQ(gRecorded.events, std::vector<std::string>{"Box.MouseDown"});
    EXPECT_EQ(gRecorded.lastIndex, 1);
    EXPECT_EQ(gRecorded.lastPress.button.Value(), p.button);
    EXPECT_EQ(gRecorded.lastPress.shift.Value(), p.shift);
    EXPECT_EQ(gRecorded.lastPress.x, 7.0f);
    EXPECT_EQ(gRecorded.lastPress.y, 9.0f);
    // While the button is down, the box holds the mouse capture and has taken the focus; the
    // matching button-up releases the capture.
    EXPECT_EQ(GetCapture(), Child(1));
    EXPECT_EQ(GetFocus(), Child(1));
    SendMessageW(Child(1), p.up, 0, MAKELPARAM(7, 9));
    EXPECT_EQ(GetCapture(), nullptr);
}

// Button values are left 1, right 2 and middle 4; shift values, taken from the press's key flags,
// are Shift 1, Ctrl 2 and both 3.
INSTANTIATE_TEST_SUITE_P(Buttons, MouseDownRouting,
                         testing::Values(Press{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 1, 0},
                                         Press{WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 2, 0},
                                         Press{WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, 4, 0},
                                         Press{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON | MK_SHIFT, 1, 1},
                                         Press{WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON | MK_CONTROL, 2, 2},
                                         Press{WM_LBUTTONDOWN, WM_LBUTTONUP,
                                               MK_LBUTTON | MK_SHIFT | MK_CONTROL, 1, 3}));

TEST_F(FormTest, FocusStartsAtTabOrderZeroAndTabWalksTheTabOrder) {
    // Focus starts on row 1, the control with tab index 0.
    EXPECT_EQ(GetFocus(), Child(1));
    // Tab order 0, 1, 2, 3, 4 are rows 1, 3, 2, 0, 4.
    const int forward[] = {3, 2, 0, 4, 1};
    for (int row : forward) {
        // Going forward from tab 4 wraps to tab 0; going backward from tab 0 wraps to tab 4.
        FormInternals::MoveFocus(*form, false);
        EXPECT_EQ(GetFocus(), Child(row)) << row;
    }
    const int backward[] = {4, 0, 2, 3, 1};
    for (int row : backward) {
        FormInternals::MoveFocus(*form, true);
        EXPECT_EQ(GetFocus(), Child(row)) << row;
    }
}

TEST_F(FormTest, LineDrawsBothEndsIntoThePersistentImage) {
    // Both end points are painted: pixels 220 and 260 turn black while 219 and 261 keep the white
    // back colour, and the vertical red line likewise covers 120 through 160.
    ASSERT_EQ(form->Line(runtime::Form::kLineColorGiven, 220, 150, 260, 150, 0), runtime::kStatusOk);
    ASSERT_EQ(form->Line(runtime::Form::kLineColorGiven, 270, 120, 270, 160, runtime::Rgb(255, 0, 0)),
              runtime::kStatusOk);
    EXPECT_EQ(ScreenPixel(219, 150), RGB(255, 255, 255));
    EXPECT_EQ(ScreenPixel(220, 150), RGB(0, 0, 0));
    EXPECT_EQ(ScreenPixel(260, 150), RGB(0, 0, 0));
    EXPECT_EQ(ScreenPixel(261, 150), RGB(255, 255, 255));
    EXPECT_EQ(ScreenPixel(270, 120), RGB(255, 0, 0));
    EXPECT_EQ(ScreenPixel(270, 160), RGB(255, 0, 0));
    EXPECT_EQ(ScreenPixel(270, 161), RGB(255, 255, 255));
}

TEST_F(FormTest, LineRejectsUnknownFlagsAndNonFiniteCoordinates) {
    // Flag value 1 is refused; with flag 4, a NaN start and an end coordinate of 1e30 are refused
    // as well.
    EXPECT_NE(form->Line(1, 0, 0, 10, 10, 0), runtime::kStatusOk);
    EXPECT_NE(form->Line(4, std::nanf(""), 0, 10, 10, 0), runtime::kStatusOk);
    EXPECT_NE(form->Line(4, 0, 0, 1e30f, 10, 0), runtime::kStatusOk);
}

TEST_F(FormTest, PersistentImageSurvivesShrinkingAndGrowing) {
    // A short line near the bottom-right corner of the 400 by 300 client area.
    ASSERT_EQ(form->Line(4, 390, 290, 395, 290, 0), runtime::kStatusOk);
    RECT frame;
    GetWindowRect(Window(), &frame);
    // Shrinking the outer window to 150 by 120 leaves the line far outside the client area.
    SetWindowPos(Window(), nullptr, 0, 0, 150, 120, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    // Growing the window 300 beyond its original size uncovers new area.
    SetWindowPos(Window(), nullptr, 0, 0, frame.right - frame.left + 300, frame.bottom - frame.top + 300,
                 SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    // The line survives the shrink, and the newly uncovered area shows the back colour.
    EXPECT_EQ(ScreenPixel(390, 290), RGB(0, 0, 0));
    EXPECT_EQ(ScreenPixel(395, 290), RGB(0, 0, 0));
    EXPECT_EQ(ScreenPixel(600, 500), RGB(255, 255, 255));
}

// What runs inside the system's move loop, from a thread timer that the loop dispatches.
struct LoopStep {
    // The control whose move loops are started.
    HWND box = nullptr;
    int depth = 0;             // move loops to start, one inside the other
    std::vector<bool> raised;  // after each inner loop has ended: did a raise go through?
};
// Shared with the timer callback, which has no argument of its own to carry it.
LoopStep gLoop;

bool IsOnTopOfItsSiblings(HWND window) {
    // A child is on top of its siblings when it is its parent's first child.
    return GetWindow(GetParent(window), GW_CHILD) == window;
}

void CALLBACK RunInsideTheLoop(HWND, UINT, UINT_PTR timer, DWORD) {
    // Each timer fires only once; a new one is set for the next nesting level.
    KillTimer(nullptr, timer);
    if (gLoop.depth > 0) {
        --gLoop.depth;
        // The new timer is dispatched by the nested loop that the next message starts, and that
        // SendMessageW returns only once the nested loop ends.
        SetTimer(nullptr, 0, 10, RunInsideTheLoop);
        SendMessageW(gLoop.box, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    }
    // The inner loop, if any, is over; this one still runs. Raise the box as a move loop would.
    SetWindowPos(gLoop.box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    gLoop.raised.push_back(IsOnTopOfItsSiblings(gLoop.box));
    // The posted Escape ends the move loop this callback runs inside.
    PostMessageW(gLoop.box, WM_KEYDOWN, VK_ESCAPE, 0);
}

// Child(2) is Box copy 0, below Ok and Box copy 1, so any raise that went through would change the
// order.
TEST_F(FormTest, NestedMoveLoopsKeepTheStackingOrderUntilTheOutermostReturns) {
    const std::vector<HWND> before = ChildrenTopFirst(Window());
    for (int depth : {0, 1, 2}) {
        SCOPED_TRACE(depth);
        gLoop = {.box = Child(2), .depth = depth};
        SetTimer(nullptr, 0, 10, RunInsideTheLoop);
        // Returns after the outermost loop ends, by which time depth + 1 raises have been tried.
        SendMessageW(gLoop.box, WM_NCLBUTTONDOWN, HTCAPTION, 0);
        Pump();
        EXPECT_EQ(gLoop.raised, std::vector<bool>(depth + 1, false)) << "a raise went through in a loop";
        EXPECT_EQ(ChildrenTopFirst(Window()), before);
    }
    // Outside any loop the stacking order is the program's own to change.
    SetWindowPos(Child(2), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(IsOnTopOfItsSiblings(Child(2)));
}

}  // namespace
