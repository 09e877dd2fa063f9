#pragma once

#include <boost/describe/enum.hpp>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/render/fonts.h"
#include "platform/render/rich_text.h"

namespace platform {

BOOST_DEFINE_ENUM_CLASS(Align, Left, Center, Right)

struct TextStyle {
    float size = 28;
    Color color;
    float outline = 0;  // how far it reaches beyond the letters
    Color outlineColor;
    Align align = Align::Center;
    bool wrap = false;
};

struct PlacedLetter : Letter {
    Vec2 pen{};             // on the baseline
    bool isJoined = false;  // it follows the letter before it on its line, with no blank between them
};

// A text that is ready to be drawn, in the units of its box.
struct TextLayout {
    std::vector<PlacedLetter> letters;  // without the blanks
    TextStyle style;                    // with the size and the outline that fit the box
    Vec2 extent{};

    Vec2 Size() const { return extent; }
};

// Centres the text vertically in the box, and shrinks it until it fits. A box without width or height is unbounded
// that way. Lines end at \n and, if the style wraps, between words. Needs Fonts.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Rect box);

}  // namespace platform
