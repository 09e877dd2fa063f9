/*
 * Formats numbers from their decimal digits instead of rounding them in binary. ScaledDigits
 * yields the rounded digits without sign or point, and Format adds the sign, leading zeros, point
 * and commas. The public formatters choose its options or trim its result.
 */
#include "platform/core/number_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// A double's digits beyond these are noise of the binary form.
constexpr int SIGNIFICANT_DIGITS = 15;

// The digits of |value| * 10^decimals, rounded half up; none for zero.
std::string ScaledDigits(double value, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), SIGNIFICANT_DIGITS - 1);
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, SIGNIFICANT_DIGITS - 1);
    // For 1234.5 with no decimals the exponent is 3, so 4 digits are kept; the next digit is 5,
    // which turns 1234 into 1235.
    const int kept = std::stoi(scientific.substr(scientific.find('e') + 1)) + 1 + decimals;
    if (kept < 0 || value == 0.0) return {};
    if (kept >= SIGNIFICANT_DIGITS) return digits.append(kept - SIGNIFICANT_DIGITS, '0');

    // The leading "0" serves the case of no kept digits, where stoll would throw on empty text.
    const long long rounded = std::stoll("0" + digits.substr(0, kept)) + (digits[kept] >= '5' ? 1 : 0);
    return rounded == 0 ? std::string() : std::to_string(rounded);
}

std::string Format(double value, int decimals, bool isGrouped) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    std::string text = ScaledDigits(value, decimals);
    // Tested before the padding, while empty text still means zero, so -0.004 to two decimals
    // gives "0.00" without a sign.
    const bool hasSign = value < 0 && !text.empty();
    text.insert(0, std::max<ptrdiff_t>(0, decimals + 1 - std::ssize(text)), '0');

    const ptrdiff_t point = std::ssize(text) - decimals;
    if (decimals > 0) text.insert(point, ".");
    // Going leftwards keeps the later positions true: 1234567 takes commas at 4 and then at 1.
    for (ptrdiff_t comma = point - 3; isGrouped && comma > 0; comma -= 3) text.insert(comma, ",");
    return hasSign ? "-" + text : text;
}

}  // namespace

std::string FormatGrouped(double value, int decimals) { return Format(value, decimals, true); }

std::string FormatGroupedOrEmpty(double value) {
    const std::string text = FormatGrouped(value);
    return text == "0" ? std::string() : text;
}

std::string FormatFixed(double value, int decimals) { return Format(value, decimals, false); }

std::string FormatTrimmed(double value, int maxDecimals) {
    std::string text = FormatFixed(value, maxDecimals);
    // Without a point the last zeros count: "100" must not become "1".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

double AsWritten(float value) {
    // Seven significant digits drop the noise of widening a float, so 0.1f gives 0.1 and not
    // 0.10000000149.
    const std::string text = fmt::format("{:.6e}", value);
    double written = value;
    std::from_chars(text.data(), text.data() + text.size(), written);
    return written;
}

}  // namespace platform
