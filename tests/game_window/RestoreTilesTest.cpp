#include "game_window/RestoreTiles.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/RuntimeError.h"

using runtime::ErrorNumber;
using runtime::Integer;

namespace {

constexpr const char* kKinds[] = {"Pic1", "Pic2", "Pic3", "Pic4", "Pic5"};
constexpr float kHomeTops[] = {14, 118, 224, 328, 434};

std::string Name(const std::string& array, int index) {
    return array + "(" + std::to_string(index) + ")";
}

std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

struct Place {
    float left, top;
};

// A tile that writes every call into the form's one log; it knows nothing of homes.
struct FakeTile {
    std::string name;
    std::vector<std::string>* log;
    float left, top;
    float width = 82, height = 82;

    float Left() const { return left; }
    float Top() const { return top; }
    void SetLeft(float value) {
        log->push_back(name + ".Left=" + Number(value));
        left = value;
    }
    void SetTop(float value) {
        log->push_back(name + ".Top=" + Number(value));
        top = value;
    }
    void Move(float newLeft, std::optional<float> newTop = {}, std::optional<float> newWidth = {},
              std::optional<float> newHeight = {}) {
        log->push_back(name + ".Move");
        left = newLeft;
        top = newTop.value_or(top);
        width = newWidth.value_or(width);
        height = newHeight.value_or(height);
    }
};

struct FakeArray {
    std::string name;
    std::map<int, FakeTile>* copies;
    std::vector<std::string>* log;

    FakeTile& operator()(Integer index) const {
        log->push_back("lookup " + Name(name, index.Value()));
        auto found = copies->find(index.Value());
        if (found == copies->end()) runtime::Raise(ErrorNumber::ControlArrayElementMissing);
        return found->second;
    }
};

// Five arrays of five copies, each copy at its home unless moved.
class FakeForm {
  public:
    FakeForm() {
        for (int kind = 0; kind < 5; ++kind)
            for (int i = 0; i < 5; ++i)
                tiles[kKinds[kind]][i] = FakeTile{Name(kKinds[kind], i), &log, 22, kHomeTops[kind]};
    }
    FakeForm(const FakeForm&) = delete;

    FakeArray Array(std::string_view name) {
        log.push_back("array " + std::string(name));
        return FakeArray{std::string(name), &tiles.at(std::string(name)), &log};
    }
    FakeTile& At(const std::string& array, int index) { return tiles.at(array).at(index); }

    std::map<std::string, std::map<int, FakeTile>> tiles;
    std::vector<std::string> log;
};

TEST(RestoreTiles, AssignsTopThenLeftCopyByCopyKindByKindEachAfterItsOwnLookup) {
    FakeForm form;
    RestoreTiles(form);
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i)
        for (int kind = 0; kind < 5; ++kind) {
            const std::string array = kKinds[kind];
            const std::string tile = Name(array, i);
            for (const std::string& assignment :
                 {tile + ".Top=" + Number(kHomeTops[kind]), tile + ".Left=22"}) {
                expected.push_back("array " + array);
                expected.push_back("lookup " + tile);
                expected.push_back(assignment);
            }
        }
    ASSERT_EQ(expected.size(), 150u);
    EXPECT_EQ(form.log, expected);
}

struct LayoutCase {
    const char* what;
    std::vector<std::pair<std::string, Place>> moved;  // "Pic3(2)" and where it lies before
};

void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << layout.what;
}

class RestoreTilesFrom : public testing::TestWithParam<LayoutCase> {};

TEST_P(RestoreTilesFrom, PutsEveryTileAtItsHomeAndNothingElseChanges) {
    FakeForm form;
    for (const auto& [tile, place] : GetParam().moved) {
        const std::string array = tile.substr(0, 4);
        FakeTile& moved = form.At(array, tile[5] - '0');
        moved.left = place.left;
        moved.top = place.top;
    }
    RestoreTiles(form);
    for (int kind = 0; kind < 5; ++kind)
        for (int i = 0; i < 5; ++i) {
            const FakeTile& tile = form.At(kKinds[kind], i);
            SCOPED_TRACE(tile.name);
            EXPECT_EQ(tile.left, 22);
            EXPECT_EQ(tile.top, kHomeTops[kind]);
            EXPECT_EQ(tile.width, 82);
            EXPECT_EQ(tile.height, 82);
        }
    for (const std::string& entry : form.log) EXPECT_EQ(entry.find(".Move"), std::string::npos) << entry;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RestoreTilesFrom,
    testing::Values(
        LayoutCase{"start", {}},
        LayoutCase{"cells", {{"Pic1(0)", {200, 120}}, {"Pic3(4)", {528, 448}}, {"Pic5(2)", {364, 284}}}},
        LayoutCase{"edgePointsOutsideTheBoard",
                   {{"Pic2(1)", {610, 120}}, {"Pic4(0)", {200, 530}}, {"Pic5(4)", {610, 530}}}},
        LayoutCase{"overRulesAndButtons",
                   {{"Pic1(3)", {300, 20}}, {"Pic2(4)", {690, 270}}, {"Pic4(2)", {686, 380}}}},
        LayoutCase{"offTheClientArea",
                   {{"Pic1(1)", {-500, -32768}}, {"Pic3(0)", {1e6f, 32767}}, {"Pic5(1)", {-82, 900}}}},
        LayoutCase{"severalOnOneCell",
                   {{"Pic1(2)", {446, 284}},
                    {"Pic2(2)", {446, 284}},
                    {"Pic3(3)", {446, 284}},
                    {"Pic5(0)", {446, 284}}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.what); });

TEST(RestoreTiles, ASecondRestoreChangesNothing) {
    FakeForm form;
    form.At("Pic4", 3).left = 446;
    form.At("Pic4", 3).top = 202;
    RestoreTiles(form);
    const auto restored = form.log;
    std::map<std::string, std::pair<float, float>> before;
    for (auto& [array, copies] : form.tiles)
        for (auto& [i, tile] : copies) before[tile.name] = {tile.left, tile.top};

    form.log.clear();
    RestoreTiles(form);
    EXPECT_EQ(form.log, restored);  // the same assignments, no condition on where a tile lies
    for (auto& [array, copies] : form.tiles)
        for (auto& [i, tile] : copies) {
            EXPECT_EQ(tile.left, before[tile.name].first) << tile.name;
            EXPECT_EQ(tile.top, before[tile.name].second) << tile.name;
        }
}

TEST(RestoreTiles, AMissingCopyRaisesAndLeavesTheEarlierAssignmentsDone) {
    FakeForm form;
    form.tiles["Pic3"].erase(2);
    form.At("Pic4", 2).left = 300;
    form.At("Pic1", 4).left = 300;
    try {
        RestoreTiles(form);
        FAIL() << "no error";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::ControlArrayElementMissing);
    }
    // Copies 0 and 1 of every kind, then Pic1(2) and Pic2(2): 12 tiles with both assignments.
    std::size_t assignments = 0;
    for (const std::string& entry : form.log) assignments += entry.find('=') != std::string::npos;
    EXPECT_EQ(assignments, 24u);
    EXPECT_EQ(form.log.back(), "lookup Pic3(2)");
    EXPECT_EQ(form.At("Pic4", 2).left, 300);
    EXPECT_EQ(form.At("Pic1", 4).left, 300);
}

}  // namespace
