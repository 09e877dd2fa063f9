#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/markup.h"
#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"
#include "platform/core/strings.h"

namespace platform {

// How the values of attributes are written. Each throws a std::exception that says what is wrong with the text.
// Overload ParseValue beside a type of your own to make it bindable.
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, std::string& value);
// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Color& value);

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);

template <NamedEnum E>
void ParseValue(std::string_view text, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(text);
    if (!parsed) ThrowBadValue(text, "one of this attribute's choices");
    value = *parsed;
}

// Items separated by blanks.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : Words(text)) ParseValue(word, values.emplace_back());
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
    ParseValue(text, value.emplace());
}

// Throws ContentError.
template <class T>
void ReadAttribute(const Attribute& attribute, T& value) {
    try {
        ParseValue(attribute.value, value);
    } catch (const std::exception& error) {
        throw ContentError(attribute.where, attribute.name + ": " + error.what());
    }
}

// Leaves the value as it is when the attribute is absent.
template <class T>
void ReadAttribute(const Attributes& attributes, std::string_view name, T& value) {
    if (const Attribute* attribute = attributes.Find(name)) ReadAttribute(*attribute, value);
}

}  // namespace platform
