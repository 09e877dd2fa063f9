#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/prelude.h"
#include "platform/core/clock.h"

namespace model {

// By the UTC calendar, whatever the time of day.
bool IsFromEarlierDay(UtcTime time);

// 2026-03-04T15:00:00Z, with milliseconds only if there are any.
std::string FormatUtcTime(UtcTime time);
std::optional<UtcTime> ParseUtcTime(std::string_view text);

}  // namespace model
