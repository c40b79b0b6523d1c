// Which run-time error a piece of code raised, for tests that compare it with the one expected.
#pragma once

#include <optional>

#include "runtime/RuntimeError.h"

namespace testsupport {

// The error body raised, or nothing when it ran to its end.
std::optional<runtime::ErrorNumber> RaisedError(auto&& body) {
    try {
        body();
    } catch (const runtime::RuntimeError& error) {
        return error.Number();
    }
    return std::nullopt;
}

}  // namespace testsupport
