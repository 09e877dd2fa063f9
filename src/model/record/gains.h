#pragma once

#include <string_view>

#include "model/prelude.h"
#include "platform/core/large_number.h"

// What a table or a formula hands the record. However wrong a row is, the record keeps every currency and count
// finite, at least 0 and within its field, so that what it shows is sane and every save can be written.
namespace model {

// Whether an amount is something to gain: finite and above 0. One that is not is logged with `from`, what gave it
// ("reward 2001"), so that the row at fault can be found.
bool IsGain(LargeNumber amount, std::string_view from);
bool IsGain(long long amount, std::string_view from);
// The log line of an amount that is no gain.
void LogNoGain(std::string_view from, double amount);

bool IsFinite(LargeNumber number);

// value + amount, held between 0 and INT_MAX.
int AddSaturated(int value, long long amount);

// Coins as the record holds them: 0 for what is below 0 or not a number, and for infinity 999 of the largest unit.
LargeNumber SaneCoins(LargeNumber coins);

}  // namespace model
