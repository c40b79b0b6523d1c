// A form that stands in for frmVelmo in the handler tests: five arrays Pic1..Pic5 of five copies,
// each copy in its own tray stack, and one log of everything that was asked of the form, its tiles
// and the user32 functions, in order. Position reads are counted, not logged: a snap makes 72.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/RuntimeError.h"
#include "runtime/Types.h"

namespace gamewindowtest {

using Log = std::vector<std::string>;

// The order of the arrays gives each one its kind number, 0 to 4, in the constructor.
inline constexpr const char* kArrays[] = {"Pic1", "Pic2", "Pic3", "Pic4", "Pic5"};

// "Pic3(2)": how a copy is named in the log and in the cases.
inline std::string Label(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

inline std::string Text(runtime::Single value) {
    // Values are written with the stream's default formatting, so 82 appears as "82".
    std::ostringstream text;
    text << value;
    return text.str();
}

struct Point {
    runtime::Single x, y;
    bool operator==(const Point&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Point& p) {
        return out << "(" << p.x << "," << p.y << ")";
    }
};

// One copy of a control array: writes and moves are logged, reads of its position are counted, and
// its flags can make a read, a move or a handle request fail.
struct FakeTile {
    Log* log;
    std::string name;
    runtime::Long handle;
    Point position;
    runtime::Single width = 82, height = 82;

    std::vector<Point> moves;
    bool sizeGiven = false;
    // These counts are what the snap total of 72 position reads is checked against.
    int leftReads = 0;
    int topReads = 0;

    // The zero-based number of the Left read that raises MethodFailed; the count still goes up on
    // that read, and -1 means that no read fails.
    int failLeftAtRead = -1;
    bool failMove = false;
    bool failHandle = false;

    runtime::Single Left() {
        if (leftReads++ == failLeftAtRead) runtime::Raise(runtime::ErrorNumber::MethodFailed);
        return position.x;
    }
    runtime::Single Top() {
        ++topReads;
        return position.y;
    }
    void SetLeft(runtime::Single value) {
        log->push_back(name + ".Left=" + Text(value));
        position.x = value;
    }
    void SetTop(runtime::Single value) {
        log->push_back(name + ".Top=" + Text(value));
        position.y = value;
    }
    // The move is logged before it can fail, so a failed move shows in the log but changes neither
    // the position nor moves. Width and height are not logged; they only set sizeGiven.
    void Move(runtime::Single left, std::optional<runtime::Single> top = {},
              std::optional<runtime::Single> newWidth = {}, std::optional<runtime::Single> newHeight = {}) {
        std::ostringstream entry;
        entry << name << ".Move " << left;
        if (top) entry << "," << *top;
        log->push_back(entry.str());
        if (failMove) runtime::Raise(runtime::ErrorNumber::InvalidPropertyValue);
        sizeGiven = sizeGiven || newWidth || newHeight;
        // A missing top keeps the current one.
        position = {left, top.value_or(position.y)};
        width = newWidth.value_or(width);
        height = newHeight.value_or(height);
        moves.push_back(position);
    }
    // The request is logged even when it then raises.
    runtime::Long hWnd() const {
        log->push_back(name + ".hWnd");
        if (failHandle) runtime::Raise(runtime::ErrorNumber::MethodFailed);
        return handle;
    }
};

struct FakeArray {
    Log* log;
    std::string name;
    std::map<int, FakeTile>* copies;

    // Every lookup is logged, including one for a missing copy, which raises
    // ControlArrayElementMissing.
    FakeTile& operator()(runtime::Integer index) const {
        log->push_back("lookup " + Label(name, index.Value()));
        const auto found = copies->find(index.Value());
        if (found == copies->end()) runtime::Raise(runtime::ErrorNumber::ControlArrayElementMissing);
        return found->second;
    }
};

struct LineCall {
    int flags;
    float x1, y1, x2, y2;
    runtime::OleColor color;
    bool operator==(const LineCall&) const = default;
};

class FakeForm {
  public:
    static constexpr int kLineColorGiven = 4;

    // Pic3(2) has the window 0x1022.
    FakeForm() {
        constexpr float kTrayTops[] = {14, 118, 224, 328, 434};
        for (int kind = 0; kind < 5; ++kind)
            for (int i = 0; i < 5; ++i)
                tiles[kArrays[kind]][i] = {
                    &log, Label(kArrays[kind], i), 0x1000 + 16 * kind + i, {22, kTrayTops[kind]}};
    }
    // Copying is not allowed because the tiles and the arrays hold pointers into this form's log
    // and tile map.
    FakeForm(const FakeForm&) = delete;

    // An unknown name makes at() throw std::out_of_range after "array …" has already been logged.
    FakeArray Array(std::string_view name) {
        log.push_back("array " + std::string(name));
        return {&log, std::string(name), &tiles.at(std::string(name))};
    }

    // Records the line, or fails the one numbered failLineAt.
    runtime::Status Line(int flags, float x1, float y1, float x2, float y2, runtime::OleColor color) {
        // The failure is checked against the number of lines recorded so far, so once the chosen
        // call fails, every later call fails as well.
        if (static_cast<int>(lines.size()) == failLineAt)
            return static_cast<runtime::Status>(runtime::ErrorNumber::MethodFailed);
        lines.push_back({flags, x1, y1, x2, y2, color});
        return runtime::kStatusOk;
    }

    // Unlike Array and lookups, this access is not logged, so the test can inspect tiles without
    // adding to the log.
    FakeTile& At(const std::string& array, int index) { return tiles.at(array).at(index); }

    // Visits tiles in map order: arrays by name, and copies within each array by index.
    void ForEachTile(const std::function<void(FakeTile&)>& visit) {
        for (auto& [array, copies] : tiles)
            for (auto& [i, tile] : copies) visit(tile);
    }

    std::map<std::string, std::map<int, FakeTile>> tiles;
    Log log;
    std::vector<LineCall> lines;
    int failLineAt = -1;
};

// The two user32 functions; the move loop drops the tile whose window it is given at dropAt.
struct FakeUser32 {
    FakeForm& form;
    std::optional<Point> dropAt;
    bool failReleaseCapture = false;
    bool failSendMessage = false;

    runtime::Long ReleaseCapture() {
        form.log.push_back("ReleaseCapture");
        // The call is logged before it can fail; otherwise it returns 1.
        if (failReleaseCapture) runtime::Raise(runtime::ErrorNumber::DllLoadFailed);
        return 1;
    }
    std::intptr_t SendMessageA(std::intptr_t window, std::uint32_t message, std::uintptr_t wParam,
                               std::intptr_t lParam) {
        std::ostringstream entry;
        // std::hex stays in effect, so the window, message, wParam and lParam are all logged in
        // hex.
        entry << "SendMessageA " << std::hex << window << " " << message << " " << wParam << " " << lParam;
        form.log.push_back(entry.str());
        if (failSendMessage) runtime::Raise(runtime::ErrorNumber::DllEntryPointMissing);
        // With dropAt set, each tile whose handle equals the window jumps straight there, without
        // a Move or a log entry.
        if (dropAt)
            form.ForEachTile([&](FakeTile& tile) {
                if (tile.handle == window) tile.position = *dropAt;
            });
        return 0;
    }
};

}  // namespace gamewindowtest
