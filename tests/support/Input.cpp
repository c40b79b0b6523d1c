/*
 * Drives the desktop with synthetic mouse and keyboard input through SendInput, one event per call
 * with a short pause after each. Helpers wait for the effects: the key state, the pointer
 * position, and the window's message loop. DragInMoveLoop combines them into a left-button drag
 * that waits for a move-size window before moving and after releasing.
 */
#include "tests/support/Input.h"

#include <thread>

#include "tests/support/Wait.h"
#include "tests/support/WindowQueries.h"

namespace testsupport {
namespace {

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
    // Wine takes a queued hardware event in its own time; let each be seen before the next.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

// The down and up flags of one mouse button, indexed by the value of Button.
struct ButtonFlags {
    DWORD down, up;
};

// In the order of Button.
constexpr ButtonFlags kButtonFlags[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                        {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                        {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};

DWORD DownFlag(Button button) {
    return kButtonFlags[static_cast<int>(button)].down;
}

DWORD UpFlag(Button button) {
    return kButtonFlags[static_cast<int>(button)].up;
}

INPUT Mouse(DWORD flags) {
    INPUT input{.type = INPUT_MOUSE};
    input.mi = {.dwFlags = flags};
    return input;
}

// A mouse event that also moves the pointer to a point of the screen. Absolute coordinates run from
// 0 to 65535 across the screen; aim at the pixel's centre.
INPUT MouseAt(DWORD flags, POINT screen) {
    // With a 1024-pixel-wide screen, x = 0 gives (0 + 32768) / 1024 = 32 and x = 1023 gives 65504,
    // each landing in the middle of its pixel.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{.type = INPUT_MOUSE};
    input.mi = {.dx = static_cast<LONG>((screen.x * 65536LL + 32768) / width),
                .dy = static_cast<LONG>((screen.y * 65536LL + 32768) / height),
                .dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE};
    return input;
}

// The event carries both the virtual key and the scan code mapped from it.
INPUT Key(WORD key, DWORD flags) {
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki = {
        .wVk = key, .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), .dwFlags = flags};
    return input;
}

}  // namespace

void MoveMouse(POINT screen) {
    Send(MouseAt(0, screen));
}

void PressButton(Button button) {
    Send(Mouse(DownFlag(button)));
}

void ReleaseButton(Button button) {
    Send(Mouse(UpFlag(button)));
}

void KeyDown(WORD key) {
    Send(Key(key, 0));
}

void KeyUp(WORD key) {
    Send(Key(key, KEYEVENTF_KEYUP));
}

// Modifiers go down in the given order and up in reverse: for {Ctrl, Shift}, the order is Ctrl
// down, Shift down, key down, key up, Shift up, Ctrl up.
void TapKey(WORD key, std::initializer_list<WORD> modifiers) {
    for (WORD modifier : modifiers) KeyDown(modifier);
    KeyDown(key);
    KeyUp(key);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) KeyUp(*it);
}

POINT ClientToScreenPoint(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

void Settle(HWND window) {
    // A message sent to the window returns only once its thread is back in its message loop.
    DWORD_PTR result;
    // Three rounds, each waiting up to the scaled 5 seconds and then 30 ms more; the result and
    // any timeout are ignored.
    for (int i = 0; i < 3; ++i) {
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(Scaled(5s).count()),
                            &result);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

void PressButtonAt(Button button, POINT screen) {
    Send(MouseAt(DownFlag(button), screen));
}

void ReleaseButtonAt(Button button, POINT screen) {
    Send(MouseAt(UpFlag(button), screen));
}

// Up to three attempts, each waiting 500 ms for the high bit of GetAsyncKeyState, which makes the
// SHORT negative. No KeyUp is sent between attempts, and it returns false after the third.
bool KeyDownAndWait(WORD key) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        KeyDown(key);
        if (WaitUntil([&] { return GetAsyncKeyState(key) < 0; }, 500ms)) return true;
    }
    return false;
}

// Polls for up to 2 seconds until the cursor sits exactly on the point.
bool WaitForPointerAt(POINT screen) {
    return WaitUntil(
        [&] {
            POINT now;
            return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
        },
        2s);
}

// Returns the window MoveSizeWindowOf reported after the press, or null if none showed within 5
// seconds. The waits' results are ignored, so the drag goes on regardless.
HWND DragInMoveLoop(HWND window, POINT from, POINT to, int steps) {
    MoveMouse(from);
    WaitForPointerAt(from);
    PressButtonAt(Button::Left, from);
    HWND moved = nullptr;
    WaitUntil([&] { return (moved = MoveSizeWindowOf(window)) != nullptr; }, 5s);
    // Steps interpolate linearly with integer division: from (100,100) to (200,150) in 4 steps
    // gives (125,112), (150,125), (175,137), (200,150). With steps of 0 or less, no moves happen.
    for (int i = 1; i <= steps; ++i)
        MoveMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    WaitForPointerAt(to);
    ReleaseButtonAt(Button::Left, to);
    WaitUntil([&] { return MoveSizeWindowOf(window) == nullptr; }, 5s);
    Settle(window);
    return moved;
}

}  // namespace testsupport
