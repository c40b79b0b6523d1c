/*
 * Stretches timeouts by a factor read once from the environment and polls a condition until a
 * deadline computed from the stretched timeout.
 */
#include "tests/support/Wait.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace testsupport {

std::chrono::milliseconds Scaled(std::chrono::milliseconds timeout) {
    // Read once per process. A missing, zero, negative or non-numeric value gives factor 1, and
    // "3" turns 10 s into 30 s.
    static const int slowdown = [] {
        const char* value = std::getenv("LUMAVIK_E2E_SLOWDOWN");
        return std::max(1, value != nullptr ? std::atoi(value) : 0);
    }();
    return timeout * slowdown;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + Scaled(timeout);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // The condition is retested after each 20 ms sleep, so it gets one last check after the
        // deadline has passed before false is returned.
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace testsupport
