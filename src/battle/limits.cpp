#include "battle/limits.h"

#include <cmath>

namespace battle::Limits {
namespace {

const platform::LargeNumber LARGEST(999, platform::LargeNumber::MAX_MAGNITUDE);

}  // namespace

float Bounded(float value, float least, float most) {
    if (!(value >= least)) return least;
    return value > most ? most : value;
}

platform::LargeNumber Finite(platform::LargeNumber amount) {
    const double coefficient = amount.Coefficient();
    if (std::isnan(coefficient)) return {};
    if (std::isinf(coefficient)) return coefficient > 0 ? LARGEST : -LARGEST;
    return amount;
}

platform::LargeNumber Amount(platform::LargeNumber amount) {
    amount = Finite(amount);
    return amount < 0 ? platform::LargeNumber() : amount;
}

}  // namespace battle::Limits
