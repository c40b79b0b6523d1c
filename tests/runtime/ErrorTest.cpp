/*
 * Tests the runtime's error model. Raise unwinds to the nearest RunTrapped, which absorbs runtime
 * errors and returns normally but lets other exceptions through. Check turns a non-OK status into
 * the error it names, and Sqr and CheckFinite turn floating-point faults into errors. Every error
 * the runtime raises must have text that starts with a CJK ideograph.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/Math.h"
#include "runtime/RuntimeError.h"
#include "tests/support/RaisedError.h"

using runtime::ErrorNumber;
using testsupport::RaisedError;

namespace {

TEST(ErrorTrap, LeavesTheBodyAtTheErrorAndGoesOnAfterIt) {
    int reached = 0;
    runtime::RunTrapped([&] {
        reached = 1;
        runtime::Raise(ErrorNumber::Overflow);
        // Never reached: the raise leaves the body.
        reached = 2;
    });
    EXPECT_EQ(reached, 1);
}

TEST(ErrorTrap, CatchesErrorsRaisedInCalledCode) {
    bool after = false;
    auto inner = [] { runtime::Sqr(-1); };
    runtime::RunTrapped([&] { inner(); });
    // Reached only because RunTrapped returned normally after the raise inside inner.
    after = true;
    EXPECT_TRUE(after);
}

TEST(ErrorTrap, LetsOtherExceptionsThrough) {
    EXPECT_THROW(runtime::RunTrapped([] { throw std::logic_error("fault"); }), std::logic_error);
}

TEST(Status, FailureRaisesTheErrorItNames) {
    EXPECT_NO_THROW(runtime::Check(runtime::kStatusOk));
    EXPECT_EQ(RaisedError([] { runtime::Check(static_cast<int>(ErrorNumber::InvalidProcedureCall)); }),
              ErrorNumber::InvalidProcedureCall);
}

TEST(FloatingPoint, FaultsAreRunTimeErrors) {
    const double inf = std::numeric_limits<double>::infinity();
    // Negative and NaN inputs are invalid calls and infinity is an overflow; finite non-negative
    // inputs give the plain root.
    EXPECT_EQ(RaisedError([] { runtime::Sqr(-0.5); }), ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { runtime::Sqr(std::nan("")); }), ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([&] { runtime::CheckFinite(inf); }), ErrorNumber::Overflow);
    EXPECT_EQ(RaisedError([&] { runtime::Sqr(inf); }), ErrorNumber::Overflow);
    EXPECT_DOUBLE_EQ(runtime::Sqr(400.0), 20.0);
    EXPECT_DOUBLE_EQ(runtime::Sqr(0.0), 0.0);
}

TEST(ErrorText, IsChineseForEveryErrorTheRuntimeRaises) {
    for (ErrorNumber number :
         {ErrorNumber::InvalidProcedureCall, ErrorNumber::Overflow, ErrorNumber::SubscriptOutOfRange,
          ErrorNumber::DivisionByZero, ErrorNumber::DllLoadFailed, ErrorNumber::ControlArrayElementMissing,
          ErrorNumber::InvalidPropertyValue, ErrorNumber::DllEntryPointMissing, ErrorNumber::MethodFailed}) {
        const std::wstring_view text = runtime::ErrorText(number);
        ASSERT_FALSE(text.empty());
        EXPECT_GE(text.front(), 0x4E00) << static_cast<int>(number);  // a CJK ideograph
    }
    EXPECT_EQ(runtime::ErrorText(ErrorNumber::Overflow), L"溢出");
}

}  // namespace
