#pragma once

#include <compare>
#include <string>

namespace platform {

// coefficient * 1000^magnitude, for amounts that outgrow a double. Any plain number converts to it.
//
// The coefficient's size stays in [0.01, 1000), and zero is {0, 0}. A sum or a difference keeps the greater magnitude
// while it can, so one value has several forms ({0.3, 1} and {300, 0}); comparisons go by value.
// Whole amounts below 10^12 add, subtract and compare exactly. Infinity and NaN stay as they are, with magnitude 0.
class LargeNumber {
public:
    // Magnitudes are clamped to this, either way.
    static constexpr int MAX_MAGNITUDE = 100'000'000;

    LargeNumber() = default;
    LargeNumber(double value);
    // Keeps this form if the coefficient is in range.
    LargeNumber(double coefficient, int magnitude);

    double Coefficient() const { return _coefficient; }
    int Magnitude() const { return _magnitude; }
    // Infinite beyond the range of a double.
    double ToDouble() const { return InUnitsOf(0); }

    friend LargeNumber operator+(LargeNumber a, LargeNumber b);
    friend LargeNumber operator*(LargeNumber a, LargeNumber b);
    friend LargeNumber operator/(LargeNumber a, LargeNumber b);
    friend std::partial_ordering operator<=>(LargeNumber a, LargeNumber b);
    friend bool operator==(LargeNumber a, LargeNumber b) { return (a <=> b) == 0; }
    friend LargeNumber operator-(LargeNumber a, LargeNumber b) { return a + -b; }
    LargeNumber operator-() const { return {-_coefficient, _magnitude}; }

    LargeNumber& operator+=(LargeNumber other) { return *this = *this + other; }
    LargeNumber& operator-=(LargeNumber other) { return *this = *this - other; }
    LargeNumber& operator*=(LargeNumber other) { return *this = *this * other; }
    LargeNumber& operator/=(LargeNumber other) { return *this = *this / other; }

private:
    // The value divided by 1000^unit.
    double InUnitsOf(int unit) const;

    double _coefficient = 0.0;
    int _magnitude = 0;
};

// "", K, M, B, T, then a to z, aa to zz, aaa and so on.
std::string MagnitudeName(int magnitude);

}  // namespace platform
