#pragma once

#include <string>

// Numbers as the player reads them, whatever the locale. Halves round away from zero, as the number is written:
// 1.25 to one decimal is 1.3, and 1.005 to two is 1.01. What rounds to zero has no sign.
namespace platform {

// With thousands separators: 1,235 or, with one decimal, 1,234.5.
std::string FormatGrouped(double value, int decimals = 0);
// A whole number with thousands separators, and an empty text for zero.
std::string FormatGroupedOrEmpty(double value);
// Exactly this many decimals: 82.500.
std::string FormatFixed(double value, int decimals);
// At most this many decimals, without trailing zeros: 1.5, 2.
std::string FormatTrimmed(double value, int maxDecimals);

// A float by its seven significant digits, so that 12.15f is formatted as 12.15 and not as 12.1499996.
double AsWritten(float value);

}  // namespace platform
