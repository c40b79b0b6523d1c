#include "game_window/TileDrag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/RuntimeError.h"

using runtime::ErrorNumber;
using runtime::Integer;
using runtime::Long;
using runtime::Single;

namespace {

// Everything the fakes were asked to do, in order.
using Log = std::vector<std::string>;

struct Point {
    Single x, y;
    bool operator==(const Point&) const = default;
};

struct FakeTile {
    Log* log;
    std::string name;
    Long handle;
    Point position;
    bool failMove = false;
    bool failHandle = false;

    Single Left() const { return position.x; }
    Single Top() const { return position.y; }
    void Move(Single left, std::optional<Single> top = {}) {
        std::ostringstream entry;
        entry << "Move " << name << " " << left << "," << top.value_or(-1);
        log->push_back(entry.str());
        if (failMove) runtime::Raise(ErrorNumber::InvalidPropertyValue);
        position = {left, top.value_or(position.y)};
    }
    Long hWnd() const {
        log->push_back("hWnd " + name);
        if (failHandle) runtime::Raise(ErrorNumber::MethodFailed);
        return handle;
    }
};

struct FakeArray {
    Log* log;
    std::string name;
    std::map<int, FakeTile> copies;

    FakeTile& operator()(Integer index) {
        const std::string copy = name + "(" + std::to_string(index.Value()) + ")";
        log->push_back("look up " + copy);
        const auto it = copies.find(index.Value());
        if (it == copies.end()) runtime::Raise(ErrorNumber::ControlArrayElementMissing);
        return it->second;
    }
};

struct FakeForm {
    std::map<std::string, FakeArray, std::less<>> arrays;
    FakeArray& Array(std::string_view name) { return arrays.find(name)->second; }
};

struct FakeUser32 {
    std::function<Long()> ReleaseCapture;
    std::function<std::intptr_t(std::intptr_t, std::uint32_t, std::uintptr_t, std::intptr_t)> SendMessageA;
};

constexpr const char* kArrays[] = {"Pic1", "Pic2", "Pic3", "Pic4", "Pic5"};

// Five arrays of five copies, every tile at the same place near the first grid point, and a
// library whose move loop drops the tile where dropAt says.
struct TileDragTest : testing::Test {
    TileDragTest() {
        for (int kind = 0; kind < 5; ++kind) {
            FakeArray& array = form.arrays[kArrays[kind]];
            array = {&log, kArrays[kind], {}};
            for (int i = 0; i <= 4; ++i) {
                const std::string name = std::string(kArrays[kind]) + "(" + std::to_string(i) + ")";
                array.copies[i] = {&log, name, 0x1000 + 16 * kind + i, {205, 125}};
            }
        }
        user32.ReleaseCapture = [this] {
            log.push_back("ReleaseCapture");
            if (failReleaseCapture) runtime::Raise(ErrorNumber::DllLoadFailed);
            return Long{1};
        };
        user32.SendMessageA = [this](std::intptr_t window, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam) -> std::intptr_t {
            std::ostringstream entry;
            entry << "SendMessageA " << std::hex << window << " " << message << " " << wParam << " "
                  << lParam;
            log.push_back(entry.str());
            if (failSendMessage) runtime::Raise(ErrorNumber::DllEntryPointMissing);
            if (dropAt)
                for (auto& [name, array] : form.arrays)
                    for (auto& [i, copy] : array.copies)
                        if (copy.handle == window) copy.position = *dropAt;
            return 0;
        };
    }

    FakeTile& Copy(const std::string& array, int index) { return form.arrays.at(array).copies.at(index); }

    Log log;
    FakeForm form;
    FakeUser32 user32;
    std::optional<Point> dropAt;
    bool failReleaseCapture = false;
    bool failSendMessage = false;
};

TEST_F(TileDragTest, LeftPressRunsTheMoveLoopThenSnapsTheCopyLookedUpAgain) {
    dropAt = Point{212, 135};
    DragTile(form, "Pic3", Integer(2), Integer(1), user32);
    const Log expected = {"ReleaseCapture",           "look up Pic3(2)", "hWnd Pic3(2)",
                          "SendMessageA 1022 a1 2 0", "look up Pic3(2)", "Move Pic3(2) 200,120"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(Copy("Pic3", 2).position, (Point{200, 120}));
}

TEST_F(TileDragTest, LeftPressReleasedOutOfReachStaysWhereTheLoopLeftIt) {
    dropAt = Point{212, 136};  // exactly 20 from (200, 120)
    DragTile(form, "Pic1", Integer(0), Integer(1), user32);
    EXPECT_EQ(log.back(), "look up Pic1(0)");
    EXPECT_EQ(Copy("Pic1", 0).position, (Point{212, 136}));
}

TEST_F(TileDragTest, EveryOtherButtonOnlySnaps) {
    for (int button : {0, 2, 3, 4, 5, 6, 7, 8, 16, -1}) {
        SCOPED_TRACE(button);
        log.clear();
        Copy("Pic2", 1).position = {190, 110};
        DragTile(form, "Pic2", Integer(1), Integer(button), user32);
        EXPECT_EQ(log, (Log{"look up Pic2(1)", "Move Pic2(1) 200,120"}));
    }
}

TEST_F(TileDragTest, TheArrayNameAndCopySelectExactlyThatTile) {
    for (const char* array : kArrays)
        for (int index = 0; index <= 4; ++index) {
            SCOPED_TRACE(std::string(array) + "(" + std::to_string(index) + ")");
            for (auto& [name, other] : form.arrays)
                for (auto& [i, copy] : other.copies) copy.position = {205, 125};
            log.clear();
            DragTile(form, array, Integer(index), Integer(1), user32);
            std::ostringstream sent;
            sent << "SendMessageA " << std::hex << Copy(array, index).handle << " a1 2 0";
            EXPECT_EQ(log.at(3), sent.str());
            for (auto& [name, other] : form.arrays)
                for (auto& [i, copy] : other.copies) {
                    const Point expected = name == array && i == index ? Point{200, 120} : Point{205, 125};
                    EXPECT_EQ(copy.position, expected) << copy.name;
                }
        }
}

struct FailureCase {
    const char* what;
    int index;
    int button;
    std::function<void(TileDragTest&)> arrange;
    Log log;
    Point rest;  // where Pic4's copy 3 ends
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }
};

class TileDragFailure : public TileDragTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(TileDragFailure, EndsThePressQuietlyKeepingWhatWasDone) {
    const FailureCase& c = GetParam();
    c.arrange(*this);
    EXPECT_NO_THROW(DragTile(form, "Pic4", Integer(c.index), Integer(c.button), user32));
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(Copy("Pic4", 3).position, c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TileDragFailure,
    testing::Values(
        FailureCase{"ReleaseCapture cannot be bound",
                    3,
                    1,
                    [](TileDragTest& t) { t.failReleaseCapture = true; },
                    {"ReleaseCapture"},
                    {205, 125}},
        FailureCase{"SendMessageA cannot be bound",
                    3,
                    1,
                    [](TileDragTest& t) { t.failSendMessage = true; },
                    {"ReleaseCapture", "look up Pic4(3)", "hWnd Pic4(3)", "SendMessageA 1033 a1 2 0"},
                    {205, 125}},
        FailureCase{"the tile's window is gone",
                    3,
                    1,
                    [](TileDragTest& t) { t.Copy("Pic4", 3).failHandle = true; },
                    {"ReleaseCapture", "look up Pic4(3)", "hWnd Pic4(3)"},
                    {205, 125}},
        FailureCase{"no such copy, left button",
                    7,
                    1,
                    [](TileDragTest&) {},
                    {"ReleaseCapture", "look up Pic4(7)"},
                    {205, 125}},
        FailureCase{
            "no such copy, right button", 7, 2, [](TileDragTest&) {}, {"look up Pic4(7)"}, {205, 125}},
        FailureCase{"the snap's move fails after the loop",
                    3,
                    1,
                    [](TileDragTest& t) {
                        t.dropAt = Point{360, 450};
                        t.Copy("Pic4", 3).failMove = true;
                    },
                    {"ReleaseCapture", "look up Pic4(3)", "hWnd Pic4(3)", "SendMessageA 1033 a1 2 0",
                     "look up Pic4(3)", "Move Pic4(3) 364,448"},
                    {360, 450}},
        FailureCase{"the snap's move fails, middle button",
                    3,
                    4,
                    [](TileDragTest& t) { t.Copy("Pic4", 3).failMove = true; },
                    {"look up Pic4(3)", "Move Pic4(3) 200,120"},
                    {205, 125}}));

}  // namespace
