// Starts a program of the build under test in its own process and finds its window: the tests see
// it only from outside, as another program on the same desktop would.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "tests/support/Wait.h"

namespace testsupport {

// The game under test, LUMAVIK_EXE, given at run time so that one test program plays either build.
std::string GameExe();
// LUMAVIK_LAUNCHER: a Unix program that starts the exe it is given, where Wine cannot start that
// exe itself (32-bit Wine under emulation). Empty when the exe is started directly.
std::string GameLauncher();

// A started program. Through a launcher, the process is known only once its window shows: Id() and
// Handle() are valid after WaitForWindow has found one.
class GameProcess {
  public:
    explicit GameProcess(const std::string& exe, const std::string& launcher = {});
    ~GameProcess();  // ends the process if it still runs
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    DWORD Id() const { return info_.dwProcessId; }
    HANDLE Handle() const { return info_.hProcess; }
    bool IsRunning() const;
    // The exit code once the process has ended within the timeout, else nothing.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = 10s) const;

    // A visible top-level window of the process with that class, once it shows.
    HWND WaitForWindow(const wchar_t* windowClass, std::chrono::milliseconds timeout = 30s);

  private:
    HWND FindWindowOfClass(const wchar_t* windowClass);

    PROCESS_INFORMATION info_{};
    // Through a launcher: the processes that had windows before it ran, none of them the game.
    bool launched_ = false;
    std::set<DWORD> earlier_;
};

}  // namespace testsupport
