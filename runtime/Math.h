// Floating-point operations with the fault test: an invalid operation, a division by zero or an
// overflow raises a run-time error instead of yielding NaN or infinity.
#pragma once

namespace runtime {

// Square root; a negative argument is an invalid procedure call.
double Sqr(double value);

// Passes a computed value on, raising Overflow where it is infinite or not a number.
double CheckFinite(double value);

}  // namespace runtime
