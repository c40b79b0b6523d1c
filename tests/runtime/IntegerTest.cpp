/*
 * Checks that Integer keeps to the 16-bit signed range of -32768 to 32767. Each Case either yields
 * its expected value or makes RaisedError report ErrorNumber::Overflow. A second test converts
 * every value in that range to single precision.
 */
#include "runtime/Integer.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/RuntimeError.h"
#include "tests/support/RaisedError.h"

using runtime::ErrorNumber;
using runtime::Integer;

namespace {

struct Case {
    const char* what;
    std::function<Integer()> compute;
    int expected;  // ignored where it overflows
    bool overflows;
};

class IntegerArithmetic : public testing::TestWithParam<Case> {};

TEST_P(IntegerArithmetic, GivesTheResultOrRaisesOverflow) {
    const Case& c = GetParam();
    if (!c.overflows) {
        EXPECT_EQ(c.compute().Value(), c.expected) << c.what;
        return;
    }
    EXPECT_EQ(testsupport::RaisedError(c.compute), ErrorNumber::Overflow) << c.what;
}

// The cases sit just inside and just outside each end: 181 * 181 = 32761 fits while 182 * 181 =
// 32942 does not, -128 * 256 lands exactly on -32768, and negating -32768 would give 32768.
INSTANTIATE_TEST_SUITE_P(
    Limits, IntegerArithmetic,
    testing::Values(Case{"32767 fits", [] { return Integer(32767); }, 32767, false},
                    Case{"-32768 fits", [] { return Integer(-32768); }, -32768, false},
                    Case{"32768 does not", [] { return Integer(32768); }, 0, true},
                    Case{"-32769 does not", [] { return Integer(-32769); }, 0, true},
                    Case{"32766 + 1", [] { return Integer(32766) + 1; }, 32767, false},
                    Case{"32767 + 1", [] { return Integer(32767) + 1; }, 0, true},
                    Case{"-32767 - 1", [] { return Integer(-32767) - 1; }, -32768, false},
                    Case{"-32768 - 1", [] { return Integer(-32768) - 1; }, 0, true},
                    Case{"-(-32768)", [] { return -Integer(-32768); }, 0, true},
                    Case{"181 * 181", [] { return Integer(181) * 181; }, 32761, false},
                    Case{"182 * 181", [] { return Integer(182) * 181; }, 0, true},
                    Case{"-128 * 256", [] { return Integer(-128) * 256; }, -32768, false},
                    Case{"82 * 5 + 610", [] { return Integer(82) * 5 + 610; }, 1020, false},
                    Case{"x += 1 at the top",
                         [] {
                             // The compound assignment has to raise Overflow just as 32767 + 1
                             // does.
                             Integer x = 32767;
                             x += 1;
                             return x;
                         },
                         0, true}));

TEST(IntegerConversion, EveryValueIsExactAsSingle) {
    // A float carries a 24-bit significand, so each 16-bit value has an exact float and the test
    // can demand equality.
    for (int v = -32768; v <= 32767; ++v) ASSERT_EQ(Integer(v).ToSingle(), static_cast<float>(v));
}

}  // namespace
