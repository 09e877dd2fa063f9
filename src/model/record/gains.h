#pragma once

#include <concepts>
#include <string_view>

#include "model/prelude.h"
#include "platform/core/large_number.h"

// What a table or a formula hands the record. However wrong a row is, the record keeps every currency and count
// finite, at least 0 and within its field, so that what it shows is sane and every save can be written.
namespace model {

struct RewardData;

// Whether an amount is something to gain: finite and above 0.
bool IsGain(LargeNumber amount);
// The log line of an amount that is no gain: an error when it would take away or is no number, and only a line for
// debugging when it is 0, which is nothing earned.
void LogNoGain(std::string_view from, LargeNumber amount);
// IsGain, and an amount that is no gain is logged with `from()`, what gave it ("reward 2001"), so that the row at
// fault can be found. `from` is called only then, since summons gain item by item.
template <std::invocable From>
bool IsGain(LargeNumber amount, From&& from) {
    if (IsGain(amount)) return true;
    LogNoGain(from(), amount);
    return false;
}
inline bool IsGain(LargeNumber amount, std::string_view from) {
    return IsGain(amount, [from] { return from; });
}
// A reward row's amount, named by the row.
bool IsGain(const RewardData& reward);

bool IsFinite(LargeNumber number);
// Infinity becomes 999 of the largest unit, either way, and not a number is 0.
LargeNumber Finite(LargeNumber number);
// Finite, and 0 when below 0: as the record holds its coins, and as a battle holds what it deals.
LargeNumber Amount(LargeNumber amount);

// value + amount, held between 0 and INT_MAX.
int AddSaturated(int value, long long amount);

}  // namespace model
