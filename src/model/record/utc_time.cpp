/*
 * Compares UTC stamps with the clock and turns them into text and back. What FormatUtcTime writes
 * for a four-digit year, ParseUtcTime reads back to the same millisecond.
 */
#include "model/record/utc_time.h"

#include <fmt/core.h>

#include <algorithm>

namespace model {

using namespace std::chrono;

namespace {

// In a pattern, 0 stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    // Texts of another length never match, so the parser can cut at fixed positions.
    return std::ranges::equal(text, pattern, [](char c, char p) { return p == '0' ? c >= '0' && c <= '9' : c == p; });
}

}  // namespace

bool IsFromEarlierDay(UtcTime time) { return time < floor<days>(Clock::UtcNow()); }

bool PullBackToNow(UtcTime& stamp, UtcTime now) {
    if (stamp <= now) return false;
    stamp = now;
    return true;
}

// After 20 of 60 seconds, 40 are left. A start 30 seconds ahead would give 90, which is held to
// 60. The length must not be negative, since clamp needs ordered bounds.
Seconds WaitLeft(UtcTime since, Seconds length) {
    const Seconds waited = Clock::UtcNow() - since;
    return std::clamp(length - waited, Seconds(0), length);
}

std::string FormatUtcTime(UtcTime time) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    const auto fraction = clock.subseconds().count();
    // Milliseconds are padded to three digits, so 7 becomes .007 and not .7.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(),
                       fraction == 0 ? std::string() : fmt::format(".{:03}", fraction));
}

std::optional<UtcTime> ParseUtcTime(std::string_view text) {
    const bool hasFraction = Matches(text, "0000-00-00T00:00:00.000Z");
    if (!hasFraction && !Matches(text, "0000-00-00T00:00:00Z")) return std::nullopt;

    const auto number = [&](size_t start, size_t length) { return std::stoi(std::string(text.substr(start, length))); };
    const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
    const hours hour(number(11, 2));
    const minutes minute(number(14, 2));
    const seconds second(number(17, 2));
    // The pattern checks only digits; this turns away a day such as February 30 or an hour of 24.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    return sys_days(date) + hour + minute + second + milliseconds(hasFraction ? number(20, 3) : 0);
}

}  // namespace model
