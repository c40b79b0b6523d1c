/*
 * Starts the game, either directly or through a launcher, and finds its visible windows; it also
 * provides small helpers that read a window's position, text, class and GUI thread state. Every
 * timeout passes through Scaled, which multiplies it by LUMAVIK_E2E_SLOWDOWN. When a launcher is
 * used and the start gives no process handle, the constructor first records which processes
 * already own windows. FindWindowOfClass then treats a visible window of any process not in that
 * set as the game's, opens that process, and stores it in info_. From then on, IsRunning,
 * WaitForExit and the destructor work on the game itself.
 */
#include "GameProcess.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// An unset variable comes back as an empty string, just like one set to nothing.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Collects the process id behind every top-level window, whether visible or not. The lambda
// captures nothing, so it converts to the callback type, and the set travels through LPARAM.
std::set<DWORD> ProcessesWithWindows() {
    std::set<DWORD> processes;
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            DWORD pid = 0;
            GetWindowThreadProcessId(window, &pid);
            reinterpret_cast<std::set<DWORD>*>(param)->insert(pid);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&processes));
    return processes;
}

}  // namespace

std::chrono::milliseconds Scaled(std::chrono::milliseconds timeout) {
    // The variable is read once, on the first call. A missing, zero, negative or non-numeric value
    // gives a factor of 1. A value of 3 turns 5s into 15s.
    static const int slowdown = std::max(1, std::atoi(Environment("LUMAVIK_E2E_SLOWDOWN").c_str()));
    return timeout * slowdown;
}

std::string GameExe() {
    const std::string exe = Environment("LUMAVIK_EXE");
    if (exe.empty()) throw std::runtime_error("LUMAVIK_EXE names no exe to play");
    return exe;
}

std::string GameLauncher() {
    return Environment("LUMAVIK_LAUNCHER");
}

// Returns true at once if the condition already holds. Otherwise it polls every 20ms and gives up
// once the scaled deadline has passed.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + Scaled(timeout);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// An absolute Unix path is moved onto Wine's Z: drive, so /games/x.exe becomes Z:\games\x.exe. Any
// other path is returned as it is.
std::wstring WindowsPath(const std::string& path) {
    std::wstring wide(path.begin(), path.end());
    if (wide.empty() || wide.front() != L'/') return wide;
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    return L"Z:" + wide;
}

GameProcess::GameProcess(const std::string& exe, const std::string& launcher) : launched_(!launcher.empty()) {
    std::wstring command = L"\"" + WindowsPath(exe) + L"\"";
    if (launched_) {
        // The snapshot is taken before the launcher starts, so only processes whose windows appear
        // afterwards can count as the game.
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
        // The wait is bounded, so a process that is slow to die cannot hang teardown.
        WaitForSingleObject(info_.hProcess, static_cast<DWORD>(Scaled(5s).count()));
    }
    if (info_.hThread != nullptr) CloseHandle(info_.hThread);
    if (info_.hProcess != nullptr) CloseHandle(info_.hProcess);
}

bool GameProcess::IsRunning() const {
    // A zero wait that times out means the process is still alive. With no handle, it counts as
    // not running.
    return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> GameProcess::WaitForExit(std::chrono::milliseconds timeout) const {
    // Returns an empty optional when there is no handle or the process outlives the timeout, so an
    // exit code is never made up.
    if (info_.hProcess == nullptr ||
        WaitForSingleObject(info_.hProcess, static_cast<DWORD>(Scaled(timeout).count())) != WAIT_OBJECT_0)
        return {};
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

HWND GameProcess::FindWindowOfClass(const wchar_t* windowClass) {
    // Carries the inputs and the result through LPARAM into the capture-free callback.
    struct Search {
        GameProcess& self;
        const wchar_t* windowClass;
        HWND found;
    } search{*this, windowClass, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            DWORD pid = 0;
            GetWindowThreadProcessId(window, &pid);
            // Without an adopted handle, any process not seen before the launcher counts.
            // Otherwise only the known process id does.
            const bool ours = s.self.launched_ && s.self.info_.hProcess == nullptr
                                  ? !s.self.earlier_.contains(pid)
                                  : pid == s.self.Id();
            if (!ours || !IsWindowVisible(window) ||
                (s.windowClass != nullptr && ClassName(window) != s.windowClass))
                return TRUE;
            s.found = window;
            // Returning FALSE stops the enumeration at the first match.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr && info_.hProcess == nullptr) {
        // The launcher's child is the game: from now on it is this process.
        GetWindowThreadProcessId(search.found, &info_.dwProcessId);
        // These rights cover waiting, terminating and reading the exit code. If the open fails,
        // the handle stays null and the next search tries again.
        info_.hProcess =
            OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                        info_.dwProcessId);
    }
    return search.found;
}

HWND GameProcess::WaitForWindow(const wchar_t* windowClass, std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    // The window is captured inside the condition. It stays null on timeout, so WaitUntil's own
    // result is not needed.
    WaitUntil([&] { return (found = FindWindowOfClass(windowClass)) != nullptr; }, timeout);
    return found;
}

std::vector<HWND> ChildrenTopFirst(HWND parent) {
    std::vector<HWND> children;
    // GW_CHILD yields the topmost child and GW_HWNDNEXT steps downward, so index 0 is the top of
    // the stacking order.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

RECT RectInParent(HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    // Maps both corners from screen coordinates into the parent's client coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring WindowText(HWND window) {
    // Text longer than 255 characters is cut off.
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{.cbSize = sizeof(GUITHREADINFO)};
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

HWND MoveSizeWindowOf(HWND window) {
    GUITHREADINFO info{.cbSize = sizeof(GUITHREADINFO)};
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    // hwndMoveSize counts only while GUI_INMOVESIZE is set, so outside a move or size loop this
    // returns null.
    return (info.flags & GUI_INMOVESIZE) ? info.hwndMoveSize : nullptr;
}

}  // namespace e2e
