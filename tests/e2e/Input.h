// Real input through the system's input queue, as a mouse and a keyboard would give it.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace e2e {

enum class Button { Left, Right, Middle };

// Moves the pointer to a point of the screen.
void MoveMouse(POINT screen);
void PressButton(Button button);
void ReleaseButton(Button button);
// Presses at from, moves in steps to to, releases there.
void Drag(POINT from, POINT to, Button button = Button::Left, int steps = 8);
void Click(POINT screen, Button button = Button::Left);

void KeyDown(WORD key);
void KeyUp(WORD key);
// Taps a key with modifier keys held around it.
void TapKey(WORD key, std::initializer_list<WORD> modifiers = {});

// A point of a window's client area in screen coordinates.
POINT ClientToScreenPoint(HWND window, int x, int y);

// Waits until the input sent so far has been taken by the program whose window this is.
void Settle(HWND window);

}  // namespace e2e
