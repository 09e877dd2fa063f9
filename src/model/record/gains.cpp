#include "model/record/gains.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/tables/rows.h"
#include "platform/core/log.h"

namespace model {

bool IsGain(LargeNumber amount) { return IsFinite(amount) && amount > 0; }

void LogNoGain(std::string_view from, LargeNumber amount) {
    if (amount == 0) return LogDebug("{}: nothing to gain", from);
    LogError("{}: an amount of {} is no gain, so it gives nothing", from, amount.ToDouble());
}

bool IsGain(const RewardData& reward) {
    return IsGain(reward.amount, [&reward] { return fmt::format("reward {}", reward.index); });
}

bool IsFinite(LargeNumber number) { return std::isfinite(number.Coefficient()); }

LargeNumber Finite(LargeNumber number) {
    const double coefficient = number.Coefficient();
    if (std::isnan(coefficient)) return {};
    // Whole, so that it reads as a number and not as 1000 of the last letters.
    if (std::isinf(coefficient)) return {coefficient > 0 ? 999.0 : -999.0, LargeNumber::MAX_MAGNITUDE};
    return number;
}

LargeNumber Amount(LargeNumber amount) {
    amount = Finite(amount);
    return amount < 0 ? LargeNumber() : amount;
}

int AddSaturated(int value, long long amount) {
    // Both fit a long long with room to spare, so the sum cannot overflow before it is clamped.
    return static_cast<int>(std::clamp<long long>(value + std::clamp<long long>(amount, INT_MIN, INT_MAX), 0, INT_MAX));
}

}  // namespace model
