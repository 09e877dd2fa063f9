/*
 * Turns attribute text into typed values, and reports text that does not fit by throwing through
 * ThrowBadValue, whose message ReadAttribute then wraps with the attribute's name and place.
 */
#include "platform/assets/values.h"

#include <charconv>

namespace platform {
namespace {

template <class Number>
void ParseNumber(std::string_view text, Number& value, std::string_view expected) {
    const std::from_chars_result result = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up: "12px" stops at the p and "1.5" read as an int stops at the
    // point, so both are refused, as is a number out of range.
    if (result.ec != std::errc() || result.ptr != text.end()) ThrowBadValue(text, expected);
}

}  // namespace

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not " + std::string(expected));
}

void ParseValue(std::string_view text, int& value) { ParseNumber(text, value, "a whole number"); }

void ParseValue(std::string_view text, float& value) { ParseNumber(text, value, "a number"); }

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") ThrowBadValue(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, std::string& value) { value = text; }

void ParseValue(std::string_view text, Vec2& value) {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty() || words.size() > 2) ThrowBadValue(text, "one or two numbers");
    // With a single word, front and back are the same one, so "3" gives (3, 3).
    ParseValue(words.front(), value.x);
    ParseValue(words.back(), value.y);
}

void ParseValue(std::string_view text, Color& value) {
    const std::optional<Color> parsed = ParseColor(text);
    if (!parsed) ThrowBadValue(text, "a colour");
    value = *parsed;
}

}  // namespace platform
