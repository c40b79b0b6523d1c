// Starting and ending the program, and the delivery of events to the program's handlers.
#pragma once

#include <string_view>

#include "Description.h"
#include "RuntimeError.h"

namespace runtime {

// The start routine: builds the start-up window, raises its Load, shows it and runs the message
// loop until the window is gone; then ends the program. Never returns.
[[noreturn]] void ThunRTMain(const ProjectDescription& project);

// Ends the program at once; no further handler runs.
[[noreturn]] void End();

// Reports an untrapped run-time error to the user, then ends the program.
[[noreturn]] void ReportAndEnd(const RuntimeError& error);

// A fault of the program's own making that no handler can trap (an unknown control name, say):
// reported like a run-time error, then the program ends.
[[noreturn]] void ReportInternalFault(std::wstring_view what);

// True once the program is ending: no event reaches a handler any more.
bool IsEnding();

// Runs one handler as the event loop does: an error it does not trap is reported and ends the
// program.
template <class Handler>
void Dispatch(Handler&& handler) {
    if (IsEnding()) return;
    try {
        handler();
    } catch (const RuntimeError& error) {
        ReportAndEnd(error);
    }
}

}  // namespace runtime
