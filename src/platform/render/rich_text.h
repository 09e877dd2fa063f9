#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace platform {

// Markup is UTF-8 text with <color=#RRGGBB>..</color> spans, which may nest. Anything else in angle brackets is text.

struct Letter {
    char32_t character = 0;
    Color color;
};

// A byte that is not valid UTF-8 becomes the replacement character.
std::vector<Letter> ParseRichText(std::string_view markup, Color baseColor);
std::string StripMarkup(std::string_view markup);

}  // namespace platform
