#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/prelude.h"
#include "platform/core/clock.h"

namespace model {

// By the UTC calendar, whatever the time of day.
bool IsFromEarlierDay(UtcTime time);

// A stamp ahead of the clock, which was put back since, becomes `now`: whatever it holds back then waits no longer
// than its own length from now. Tells whether it was ahead.
bool PullBackToNow(UtcTime& stamp, UtcTime now = Clock::UtcNow());

// What is left of a wait of `length` that began at `since`: 0 once it is over, and never more than `length`, even
// while `since` still lies ahead of the clock.
Seconds WaitLeft(UtcTime since, Seconds length);

// 2026-03-04T15:00:00Z, with milliseconds only if there are any.
std::string FormatUtcTime(UtcTime time);
std::optional<UtcTime> ParseUtcTime(std::string_view text);

}  // namespace model
