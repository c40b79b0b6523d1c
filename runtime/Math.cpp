/*
 * Sqr raises InvalidProcedureCall for NaN or negative input; CheckFinite raises Overflow on any
 * infinite or NaN result.
 */
#include "Math.h"

#include <cmath>

#include "RuntimeError.h"

namespace runtime {

double Sqr(double value) {
    if (std::isnan(value) || value < 0) Raise(ErrorNumber::InvalidProcedureCall);
    return CheckFinite(std::sqrt(value));
}

double CheckFinite(double value) {
    if (!std::isfinite(value)) Raise(ErrorNumber::Overflow);
    return value;
}

}  // namespace runtime
