#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Each channel runs from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

Color Lerp(Color from, Color to, float share);

// Reads #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view text);
// The same, or one of the colour names that a web page's colour attribute commonly takes ("teal"), in any case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace platform
