/*
 * Checks RestoreTiles against a FakeForm that logs every array fetch, copy lookup and property
 * assignment on five tile arrays of five copies each. Restore walks copy by copy, and within a
 * copy kind by kind. It sets Top to the kind's home row and then Left to 22, and each assignment
 * is preceded by a fresh fetch of the array and lookup of the copy. The layout cases scatter tiles
 * anywhere and expect all twenty-five back home with their size untouched and no Move used. A
 * second restore repeats the same log, and a missing copy raises partway through and leaves the
 * earlier assignments in place.
 */
#include "game_window/RestoreTiles.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "FakeForm.h"
#include "runtime/RuntimeError.h"
#include "tests/support/RaisedError.h"

using gamewindowtest::FakeForm;
using gamewindowtest::FakeTile;
using gamewindowtest::kArrays;
using gamewindowtest::Label;
using gamewindowtest::Point;
using lumavik::RestoreTiles;
using runtime::ErrorNumber;

namespace {

// Home Top for each kind, indexed like kArrays; every kind shares Left 22.
constexpr int kHomeTops[] = {14, 118, 224, 328, 434};

TEST(RestoreTiles, AssignsTopThenLeftCopyByCopyKindByKindEachAfterItsOwnLookup) {
    FakeForm form;
    RestoreTiles(form);
    std::vector<std::string> expected;
    // The outer loop is the copy and the inner loop is the kind, the order RestoreTiles walks;
    // swapping them changes the expected log.
    for (int i = 0; i < 5; ++i)
        for (int kind = 0; kind < 5; ++kind) {
            const std::string array = kArrays[kind];
            const std::string tile = Label(array, i);
            // Top comes before Left, and each assignment gets its own array fetch and lookup, so
            // one tile costs six log entries.
            for (const std::string& assignment :
                 {tile + ".Top=" + std::to_string(kHomeTops[kind]), tile + ".Left=22"}) {
                expected.push_back("array " + array);
                expected.push_back("lookup " + tile);
                expected.push_back(assignment);
            }
        }
    // 5 copies × 5 kinds × 2 assignments × 3 entries = 150, a guard that the expectation itself
    // was built in full.
    ASSERT_EQ(expected.size(), 150u);
    EXPECT_EQ(form.log, expected);
}

struct LayoutCase {
    const char* what;
    std::vector<std::pair<std::string, Point>> moved;  // "Pic3(2)" and where it lies before
};

void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << layout.what;
}

class RestoreTilesFrom : public testing::TestWithParam<LayoutCase> {};

TEST_P(RestoreTilesFrom, PutsEveryTileAtItsHomeAndNothingElseChanges) {
    FakeForm form;
    for (const auto& [tile, place] : GetParam().moved) {
        // "Pic3(2)" splits into the array "Pic3" and the copy digit at offset 5; only single-digit
        // copies parse this way.
        const std::string array = tile.substr(0, 4);
        form.At(array, tile[5] - '0').position = place;
    }
    RestoreTiles(form);
    for (int kind = 0; kind < 5; ++kind)
        for (int i = 0; i < 5; ++i) {
            const FakeTile& tile = form.At(kArrays[kind], i);
            SCOPED_TRACE(tile.name);
            EXPECT_EQ(tile.position.x, 22);
            EXPECT_EQ(tile.position.y, kHomeTops[kind]);
            EXPECT_EQ(tile.width, 82);
            EXPECT_EQ(tile.height, 82);
        }
    // Restore must reach the home places by Top and Left alone; any Move call would show up in the
    // log.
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
    form.At("Pic4", 3).position = {446, 202};
    RestoreTiles(form);
    // The first run's log, which already includes moving Pic4(3) back from (446, 202).
    const auto restored = form.log;
    std::map<std::string, Point> before;
    form.ForEachTile([&](FakeTile& tile) { before[tile.name] = tile.position; });

    form.log.clear();
    RestoreTiles(form);
    EXPECT_EQ(form.log, restored);  // the same assignments, no condition on where a tile lies
    form.ForEachTile([&](FakeTile& tile) { EXPECT_EQ(tile.position, before[tile.name]) << tile.name; });
}

TEST(RestoreTiles, AMissingCopyRaisesAndLeavesTheEarlierAssignmentsDone) {
    FakeForm form;
    // With Pic3 copy 2 gone, its lookup fails in the third copy round, after copies 0 and 1 of
    // every kind.
    form.tiles["Pic3"].erase(2);
    // Pic4(2) and Pic1(4) are put off home on x, and both come after Pic3(2) in walk order, so
    // their staying at 300 shows that nothing past the error ran.
    form.At("Pic4", 2).position.x = 300;
    form.At("Pic1", 4).position.x = 300;
    EXPECT_EQ(testsupport::RaisedError([&] { RestoreTiles(form); }), ErrorNumber::ControlArrayElementMissing);
    // Copies 0 and 1 of every kind, then Pic1(2) and Pic2(2): 12 tiles with both assignments.
    std::size_t assignments = 0;
    // Only assignment entries contain '='; array and lookup entries do not, so this counts 12
    // tiles × 2 assignments.
    for (const std::string& entry : form.log) assignments += entry.find('=') != std::string::npos;
    EXPECT_EQ(assignments, 24u);
    // The failing lookup is logged before it raises, and nothing is logged after it.
    EXPECT_EQ(form.log.back(), "lookup Pic3(2)");
    EXPECT_EQ(form.At("Pic4", 2).position.x, 300);
    EXPECT_EQ(form.At("Pic1", 4).position.x, 300);
}

}  // namespace
