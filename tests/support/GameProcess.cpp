/*
 * Starts the game either directly or through a launcher, and tracks its process from outside
 * through the top-level windows on the desktop. Started directly, CreateProcessW fills info_ with
 * the game's handle and ID. When Wine gives no handle for the launched program, the set of
 * window-owning processes taken before the launch marks what is not the game. The first visible
 * matching window of any other process then becomes the game, and its process is opened at that
 * point.
 */
#include "tests/support/GameProcess.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/support/Files.h"
#include "tests/support/WindowQueries.h"

namespace testsupport {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, the same as an empty value.
    return value != nullptr ? value : "";
}

// The IDs of every process owning a top-level window at this moment.
std::set<DWORD> ProcessesWithWindows() {
    std::set<DWORD> processes;
    for (HWND window : TopLevelWindows()) processes.insert(ProcessOf(window));
    return processes;
}

}  // namespace

std::string GameExe() {
    const std::string exe = Environment("LUMAVIK_EXE");
    if (exe.empty()) throw std::runtime_error("LUMAVIK_EXE names no exe to play");
    return exe;
}

std::string GameLauncher() {
    return Environment("LUMAVIK_LAUNCHER");
}

GameProcess::GameProcess(const std::string& exe, const std::string& launcher) : launched_(!launcher.empty()) {
    // Quoting keeps paths with spaces as one argument; through a launcher, the exe becomes the
    // launcher's argument.
    std::wstring command = L"\"" + WindowsPath(exe) + L"\"";
    if (launched_) {
        earlier_ = ProcessesWithWindows();
        command = L"\"" + WindowsPath(launcher) + L"\" " + command;
    }
    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
    // Wine starts a Unix program as well, and gives no handle for it.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info_))
        throw std::runtime_error("cannot start " + exe);
}

GameProcess::~GameProcess() {
    // A launched game whose window came late still has to go.
    if (launched_ && info_.hProcess == nullptr) FindWindowOfClass(nullptr);
    if (IsRunning()) {
        TerminateProcess(info_.hProcess, 99);
        // Waits, for the scaled 5 seconds at most, for the termination to take effect before
        // closing the handles.
        WaitForSingleObject(info_.hProcess, static_cast<DWORD>(Scaled(5s).count()));
    }
    if (info_.hThread != nullptr) CloseHandle(info_.hThread);
    if (info_.hProcess != nullptr) CloseHandle(info_.hProcess);
}

bool GameProcess::IsRunning() const {
    // A zero-timeout wait that times out means the process has not ended yet; having no handle
    // counts as not running.
    return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> GameProcess::WaitForExit(std::chrono::milliseconds timeout) const {
    // Nothing is returned without a handle, on timeout, or when the wait fails.
    if (info_.hProcess == nullptr ||
        WaitForSingleObject(info_.hProcess, static_cast<DWORD>(Scaled(timeout).count())) != WAIT_OBJECT_0)
        return {};
    DWORD code = 0;
    // The result of GetExitCodeProcess is not checked, so the code stays 0 if the call fails.
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

HWND GameProcess::FindWindowOfClass(const wchar_t* windowClass) {
    HWND found = nullptr;
    for (HWND window : TopLevelWindows()) {
        const DWORD pid = ProcessOf(window);
        // Until the game is known through the launcher, any process absent from earlier_ counts;
        // after that, only the process with the game's own ID counts.
        const bool ours = launched_ && info_.hProcess == nullptr ? !earlier_.contains(pid) : pid == Id();
        if (ours && IsWindowVisible(window) && (windowClass == nullptr || ClassName(window) == windowClass)) {
            found = window;
            break;
        }
    }
    // This runs once: after hProcess is set, windows are matched by process ID alone.
    if (found != nullptr && info_.hProcess == nullptr) {
        // The launcher's child is the game: from now on it is this process.
        GetWindowThreadProcessId(found, &info_.dwProcessId);
        info_.hProcess =
            OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                        info_.dwProcessId);
    }
    return found;
}

HWND GameProcess::WaitForWindow(const wchar_t* windowClass, std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    // WaitUntil polls FindWindowOfClass; found keeps the last result, so it is null when no poll
    // found a window.
    WaitUntil([&] { return (found = FindWindowOfClass(windowClass)) != nullptr; }, timeout);
    return found;
}

}  // namespace testsupport
