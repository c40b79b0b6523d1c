// Real input through the system's input queue, as a mouse and a keyboard would give it.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace testsupport {

enum class Button { Left, Right, Middle };

// Moves the pointer to a point of the screen.
void MoveMouse(POINT screen);
void PressButton(Button button);
void ReleaseButton(Button button);

void KeyDown(WORD key);
void KeyUp(WORD key);
// Taps a key with modifier keys held around it.
void TapKey(WORD key, std::initializer_list<WORD> modifiers = {});

// A point of a window's client area in screen coordinates.
POINT ClientToScreenPoint(HWND window, int x, int y);

// Waits until the input sent so far has been taken by the program whose window this is.
void Settle(HWND window);

// A press or release that carries its position in the same input. A bare button event can be taken
// at a position the pointer has already left: Wine may still read it from the display then.
void PressButtonAt(Button button, POINT screen);
void ReleaseButtonAt(Button button, POINT screen);

// Presses a key and waits until the system has it down. Wine can set the modifier keys back as the
// display's keyboard has them right after, undoing the press; it is then made again.
bool KeyDownAndWait(WORD key);

// Waits a while for the system to report the pointer at that point: a move may take effect late.
bool WaitForPointerAt(POINT screen);

// A left drag that waits on the pointer and on the system's move loop: for the pointer to be at from
// before the press and at to before the release; after the press, for the loop to take a window of
// the thread that owns this one; after the release, for the loop to let it go. Returns the window the loop
// took, or null when none was taken in time (the drag is made all the same).
HWND DragInMoveLoop(HWND window, POINT from, POINT to, int steps = 8);

}  // namespace testsupport
