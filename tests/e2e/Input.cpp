/*
 * Sends test actions as real mouse and keyboard events through SendInput, and pauses briefly after
 * each one so the game under Wine takes them one at a time. MoveMouse turns screen pixels into
 * absolute coordinates. Clicks and drags are built from moves, presses and releases. The waiting
 * helpers poll system state: Settle pings the window's thread, KeyDownAndWait checks the key's
 * state, and DragInMoveLoop waits for MoveSizeWindowOf to report a window and then to report none
 * again.
 */
#include "Input.h"

#include <thread>

#include "GameProcess.h"

namespace e2e {
namespace {

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
    // Wine takes a queued hardware event in its own time; let each be seen before the next.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

// A value outside the three buttons yields 0, so the event then carries no button flag.
DWORD DownFlag(Button button) {
    switch (button) {
        case Button::Left:
            return MOUSEEVENTF_LEFTDOWN;
        case Button::Right:
            return MOUSEEVENTF_RIGHTDOWN;
        case Button::Middle:
            return MOUSEEVENTF_MIDDLEDOWN;
    }
    return 0;
}

DWORD UpFlag(Button button) {
    switch (button) {
        case Button::Left:
            return MOUSEEVENTF_LEFTUP;
        case Button::Right:
            return MOUSEEVENTF_RIGHTUP;
        case Button::Middle:
            return MOUSEEVENTF_MIDDLEUP;
    }
    return 0;
}

INPUT Mouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
    INPUT input{.type = INPUT_MOUSE};
    input.mi = {.dx = dx, .dy = dy, .dwFlags = flags};
    return input;
}

INPUT Key(WORD key, DWORD flags) {
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki = {
        .wVk = key, .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), .dwFlags = flags};
    return input;
}

}  // namespace

void MoveMouse(POINT screen) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // Absolute coordinates run from 0 to 65535 across the screen; aim at the pixel's centre.
    const LONG dx = static_cast<LONG>((screen.x * 65536LL + 32768) / width);
    const LONG dy = static_cast<LONG>((screen.y * 65536LL + 32768) / height);
    Send(Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, dx, dy));
}

void PressButton(Button button) {
    Send(Mouse(DownFlag(button)));
}

void ReleaseButton(Button button) {
    Send(Mouse(UpFlag(button)));
}

void Drag(POINT from, POINT to, Button button, int steps) {
    MoveMouse(from);
    PressButton(button);
    // Integer steps end exactly on to when i equals steps. Example: from.x = 100, to.x = 180,
    // steps = 8 gives 110, 120, …, 180.
    for (int i = 1; i <= steps; ++i)
        MoveMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    ReleaseButton(button);
}

void Click(POINT screen, Button button) {
    MoveMouse(screen);
    PressButton(button);
    ReleaseButton(button);
}

void KeyDown(WORD key) {
    Send(Key(key, 0));
}

void KeyUp(WORD key) {
    Send(Key(key, KEYEVENTF_KEYUP));
}

void TapKey(WORD key, std::initializer_list<WORD> modifiers) {
    for (WORD modifier : modifiers) KeyDown(modifier);
    KeyDown(key);
    KeyUp(key);
    // Modifiers are released in the reverse order they were pressed.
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
    // Three rounds of 30 ms. Each WM_NULL waits at most Scaled(5s) milliseconds, and a timeout is
    // not checked.
    for (int i = 0; i < 3; ++i) {
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(Scaled(5s).count()),
                            &result);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

namespace {

// Puts the button flag and an absolute move into one event, so the press or release happens at the
// given point and not wherever the pointer last was.
INPUT MouseAt(DWORD flags, POINT screen) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{.type = INPUT_MOUSE};
    input.mi = {.dx = static_cast<LONG>((screen.x * 65536LL + 32768) / width),
                .dy = static_cast<LONG>((screen.y * 65536LL + 32768) / height),
                .dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE};
    return input;
}

}  // namespace

void PressButtonAt(Button button, POINT screen) {
    Send(MouseAt(DownFlag(button), screen));
}

void ReleaseButtonAt(Button button, POINT screen) {
    Send(MouseAt(UpFlag(button), screen));
}

bool KeyDownAndWait(WORD key) {
    // Sends up to three presses without releases. A negative GetAsyncKeyState means the key reads
    // as down; if none is seen within 500 ms per try, the result is false.
    for (int attempt = 0; attempt < 3; ++attempt) {
        KeyDown(key);
        if (WaitUntil([&] { return GetAsyncKeyState(key) < 0; }, 500ms)) return true;
    }
    return false;
}

bool WaitForPointerAt(POINT screen) {
    return WaitUntil(
        [&] {
            POINT now;
            return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
        },
        2s);
}

HWND DragInMoveLoop(HWND window, POINT from, POINT to, int steps) {
    MoveMouse(from);
    // The wait results here are not checked, so the drag goes on even after a timeout.
    WaitForPointerAt(from);
    PressButtonAt(Button::Left, from);
    HWND moved = nullptr;
    // moved keeps the first window reported. It stays nullptr if none appears within 5 s, and that
    // is what the function returns.
    WaitUntil([&] { return (moved = MoveSizeWindowOf(window)) != nullptr; }, 5s);
    for (int i = 1; i <= steps; ++i)
        MoveMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    WaitForPointerAt(to);
    ReleaseButtonAt(Button::Left, to);
    WaitUntil([&] { return MoveSizeWindowOf(window) == nullptr; }, 5s);
    Settle(window);
    return moved;
}

}  // namespace e2e
