#include "model/record/gains.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/log.h"

namespace model {

void LogNoGain(std::string_view from, double amount) {
    LogError("{}: an amount of {} is no gain, so it gives nothing", from, amount);
}

bool IsGain(LargeNumber amount, std::string_view from) {
    if (IsFinite(amount) && amount > 0) return true;
    LogNoGain(from, amount.ToDouble());
    return false;
}

bool IsGain(long long amount, std::string_view from) {
    if (amount > 0) return true;
    LogNoGain(from, static_cast<double>(amount));
    return false;
}

bool IsFinite(LargeNumber number) { return std::isfinite(number.Coefficient()); }

int AddSaturated(int value, long long amount) {
    // Both fit a long long with room to spare, so the sum cannot overflow before it is clamped.
    return static_cast<int>(std::clamp<long long>(value + std::clamp<long long>(amount, INT_MIN, INT_MAX), 0, INT_MAX));
}

LargeNumber SaneCoins(LargeNumber coins) {
    if (std::isnan(coins.Coefficient()) || !(coins > 0)) return 0;
    // Whole, so that it reads as a number and not as 1000 of the last letters.
    if (!IsFinite(coins)) return {999.0, LargeNumber::MAX_MAGNITUDE};
    return coins;
}

}  // namespace model
