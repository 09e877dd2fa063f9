#include "platform/render/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

namespace platform {
namespace {

constexpr float LINE_SPACING = 1.25f;
// A box that was sized from a text's own extent must hold it, whatever the rounding on the way.
constexpr float SLACK = 0.01f;
constexpr int FITTING_STEPS = 8;

struct Line {
    std::span<const Letter> letters;
    float width = 0;  // in font sizes
};

// The letters broken into lines at one font size.
struct Block {
    TextStyle style;
    std::vector<Line> lines;
    Vec2 extent{};

    bool Fits(Vec2 room) const { return extent.x <= room.x && extent.y <= room.y; }
};

float Advance(const Letter& letter) { return letter.character < ' ' ? 0 : Fonts::Instance().Advance(letter.character); }

// The longest run of whole words from the start that fits, and at least one word.
Line FirstLine(std::span<const Letter> letters, float maxWidth) {
    Line wholeWords;
    float width = 0;
    size_t end = 0;
    for (; end < letters.size() && letters[end].character != '\n'; ++end) {
        if (letters[end].character == ' ') wholeWords = {letters.first(end), width};
        width += Advance(letters[end]);
        if (width > maxWidth && !wholeWords.letters.empty()) return wholeWords;
    }
    return {letters.first(end), width};
}

Block BreakLines(std::span<const Letter> letters, TextStyle style, float scale, float room) {
    style.size *= scale;
    style.outline *= scale;
    const float maxWidth = style.wrap ? (room - 2 * style.outline) / style.size : std::numeric_limits<float>::max();

    Block block{.style = style};
    float widest = 0;
    for (size_t start = 0; start <= letters.size(); start += block.lines.back().letters.size() + 1) {
        block.lines.push_back(FirstLine(letters.subspan(start), maxWidth));
        widest = std::max(widest, block.lines.back().width);
    }
    const auto gaps = static_cast<float>(block.lines.size() - 1);
    block.extent = {widest * style.size + 2 * style.outline, (1 + gaps * LINE_SPACING) * style.size};
    return block;
}

Block Fit(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
    Block best = BreakLines(letters, style, 1, room.x);
    if (best.Fits(room)) return best;

    // Shrinking these lines as they are always fits; breaking them anew may allow a larger size.
    float fitting = std::min(room.x / best.extent.x, room.y / best.extent.y);
    best = BreakLines(letters, style, fitting, room.x + SLACK);
    float tooLarge = 1;
    for (int step = 0; style.wrap && step < FITTING_STEPS; ++step) {
        const float scale = (fitting + tooLarge) / 2;
        Block block = BreakLines(letters, style, scale, room.x);
        if (block.Fits(room)) {
            fitting = scale;
            best = std::move(block);
        } else {
            tooLarge = scale;
        }
    }
    return best;
}

float LineStart(const Line& line, const TextStyle& style, Rect box) {
    const float width = line.width * style.size;
    if (style.align == Align::Left) return box.min.x + style.outline;
    if (style.align == Align::Right) return box.max.x - style.outline - width;
    return box.Center().x - width / 2;
}

float Room(float extent) { return extent > 0 ? extent + SLACK : std::numeric_limits<float>::infinity(); }

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Rect box) {
    const std::vector<Letter> letters = ParseRichText(markup, style.color);
    if (letters.empty() || style.size <= 0) return {.style = style};
    const Block block = Fit(letters, style, {Room(box.Size().x), Room(box.Size().y)});
    const float size = block.style.size;

    TextLayout layout{.style = block.style, .extent = block.extent};
    // The eye centres a line by its capitals, not by the font's ascent and descent.
    float baseline = box.Center().y + (block.extent.y - size - Fonts::Instance().CapHeight() * size) / 2;
    for (const Line& line : block.lines) {
        Vec2 pen(LineStart(line, block.style, box), baseline);
        bool follows = false;
        for (const Letter& letter : line.letters) {
            const bool isBlank = letter.character <= ' ';
            if (!isBlank) layout.letters.push_back({letter, pen, follows});
            follows = !isBlank;
            pen.x += Advance(letter) * size;
        }
        baseline -= LINE_SPACING * size;
    }
    return layout;
}

}  // namespace platform
