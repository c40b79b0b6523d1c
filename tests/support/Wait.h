// Waiting on another program: every wait is a poll with a timeout, stretched for a slow game.
#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

using namespace std::chrono_literals;

// A timeout stretched for a game that runs slower than usual: LUMAVIK_E2E_SLOWDOWN times as long.
std::chrono::milliseconds Scaled(std::chrono::milliseconds timeout);

// Polls until the condition holds or the (scaled) time is up; returns whether it held.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

}  // namespace testsupport
