/*
 * Blends colours and reads them from hex text or names, with each name mapped to hex text so that
 * ParseColor does the conversion for both.
 */
#include "platform/core/color.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "platform/core/strings.h"

namespace platform {

// std::lerp does not clamp, so a share outside 0 to 1 runs past the two colours.
Color Lerp(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Lengths 3 and 4 take one digit a channel, 6 and 8 take two; 5 and 7 fit neither and are
    // refused below.
    const size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // A character that is no hex digit stops the read early, so a pair such as "0x" is refused
        // too.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Dividing by the greatest value makes the short and long forms agree: the 8 of "#F80"
        // gives 8/15 and the 88 of "#FF8800" gives 136/255, both about 0.533.
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    static const std::map<std::string, std::string_view, std::less<>> NAMED{
        {"red", "#FF0000"},       {"cyan", "#00FFFF"},    {"blue", "#0000FF"},   {"darkblue", "#0000A0"},
        {"lightblue", "#ADD8E6"}, {"purple", "#800080"},  {"yellow", "#FFFF00"}, {"lime", "#00FF00"},
        {"fuchsia", "#FF00FF"},   {"white", "#FFFFFF"},   {"silver", "#C0C0C0"}, {"grey", "#808080"},
        {"black", "#000000"},     {"orange", "#FFA500"},  {"brown", "#A52A2A"},  {"maroon", "#800000"},
        {"green", "#008000"},     {"olive", "#808000"},   {"navy", "#000080"},   {"teal", "#008080"},
        {"aqua", "#00FFFF"},      {"magenta", "#FF00FF"},
    };
    if (text.starts_with('#')) return ParseColor(text);
    const auto named = NAMED.find(ToLower(std::string(text)));
    return named == NAMED.end() ? std::nullopt : ParseColor(named->second);
}

}  // namespace platform
