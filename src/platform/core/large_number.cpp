#include "platform/core/large_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

constexpr double MIN_COEFFICIENT = 0.01;
// Up to this magnitude a double holds every whole amount, so arithmetic is done on plain values.
constexpr int MAX_PLAIN_MAGNITUDE = 4;

// Rounds once, which a chain of multiplications would not.
double TimesPowerOf1000(double value, int power) {
    constexpr std::array POWERS{1.0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21};
    if (value == 0.0 || !std::isfinite(value)) return value;
    const size_t steps = std::abs(power);
    const double factor = steps < POWERS.size() ? POWERS[steps] : std::pow(1000.0, steps);
    return power < 0 ? value / factor : value * factor;
}

// The power of 1000 in which a number of this magnitude is worked on.
int WorkingUnit(int magnitude) { return magnitude >= 0 && magnitude <= MAX_PLAIN_MAGNITUDE ? 0 : magnitude; }

// Zero has no magnitude to speak of, so it must not drown a tiny number.
int CommonMagnitude(LargeNumber a, LargeNumber b) {
    if (a.Coefficient() == 0.0) return b.Magnitude();
    if (b.Coefficient() == 0.0) return a.Magnitude();
    return std::max(a.Magnitude(), b.Magnitude());
}

// value * 1000^unit, with a coefficient of 1 or more wherever the value allows.
LargeNumber InUsualForm(double value, int unit) {
    const LargeNumber number(value, unit);
    const bool isFraction = number.Magnitude() > 0 && std::abs(number.Coefficient()) < 1.0;
    return isFraction ? LargeNumber(number.Coefficient() * 1000.0, number.Magnitude() - 1) : number;
}

}  // namespace

LargeNumber::LargeNumber(double value) : LargeNumber(value, 0) {}

LargeNumber::LargeNumber(double coefficient, int magnitude) {
    if (coefficient == 0.0) return;
    _coefficient = coefficient;
    if (!std::isfinite(coefficient)) return;

    int shift = 0;
    while (std::abs(_coefficient) >= 1000.0) _coefficient = TimesPowerOf1000(coefficient, -++shift);
    for (; std::abs(_coefficient) < MIN_COEFFICIENT; --shift) _coefficient *= 1000.0;
    _magnitude = static_cast<int>(std::clamp<long long>(1LL * magnitude + shift, -MAX_MAGNITUDE, MAX_MAGNITUDE));
}

double LargeNumber::InUnitsOf(int unit) const {
    const double value = TimesPowerOf1000(_coefficient, _magnitude - unit);
    if (unit != 0 || WorkingUnit(_magnitude) != 0) return value;
    // 1.001 * 1000 is not quite 1001, but 1001 / 1000 gives exactly this coefficient, so 1001 is what was stored.
    const double whole = std::round(value);
    return TimesPowerOf1000(whole, -_magnitude) == _coefficient ? whole : value;
}

LargeNumber operator+(LargeNumber a, LargeNumber b) {
    const int magnitude = CommonMagnitude(a, b);
    const int unit = WorkingUnit(magnitude);
    const double sum = a.InUnitsOf(unit) + b.InUnitsOf(unit);

    const double coefficient = TimesPowerOf1000(sum, unit - magnitude);
    const bool fits = std::abs(coefficient) >= MIN_COEFFICIENT && std::abs(coefficient) < 1000.0;
    return fits ? LargeNumber(coefficient, magnitude) : LargeNumber(sum, unit);
}

LargeNumber operator*(LargeNumber a, LargeNumber b) {
    const int unitA = WorkingUnit(a._magnitude);
    const int unitB = WorkingUnit(b._magnitude);
    return InUsualForm(a.InUnitsOf(unitA) * b.InUnitsOf(unitB), unitA + unitB);
}

LargeNumber operator/(LargeNumber a, LargeNumber b) {
    const int unitA = WorkingUnit(a._magnitude);
    const int unitB = WorkingUnit(b._magnitude);
    return InUsualForm(a.InUnitsOf(unitA) / b.InUnitsOf(unitB), unitA - unitB);
}

std::partial_ordering operator<=>(LargeNumber a, LargeNumber b) {
    const int unit = WorkingUnit(CommonMagnitude(a, b));
    return a.InUnitsOf(unit) <=> b.InUnitsOf(unit);
}

std::string MagnitudeName(int magnitude) {
    constexpr std::array SHORT_NAMES{"", "K", "M", "B", "T"};
    constexpr int FIRST_LETTERED = SHORT_NAMES.size();
    if (magnitude < 0) return MagnitudeName(-magnitude) + "ᵗʰ";
    if (magnitude < FIRST_LETTERED) return SHORT_NAMES[magnitude];

    std::string name;
    for (int rest = magnitude - FIRST_LETTERED; rest >= 0; rest = rest / 26 - 1) {
        name.insert(name.begin(), static_cast<char>('a' + rest % 26));
    }
    return name;
}

}  // namespace platform
