/*
 * Starts the runtime with the project description, whose start-up form is the game window
 * frmVelmo.
 */
#include <windows.h>

#include "game_window/frmVelmo.h"
#include "runtime/Program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    static const runtime::ProjectDescription kProject{
        .title = L"Lumavik",
        .startUpForm = &lumavik::frmVelmo,
        .threads = 1,
        .locale = 0x0804,  // Chinese (PRC)
    };
    runtime::ThunRTMain(kProject);
}
