/*
 * Turns marked-up text into letters that each carry a colour, or into the same text without its
 * tags. Both ways walk the text from the front: TakeTag is tried first at each position, and only
 * where it finds no tag is a character or byte taken.
 */
#include "platform/render/rich_text.h"

#include <bit>

namespace platform {
namespace {

constexpr std::string_view OPEN = "<color=";
constexpr std::string_view CLOSE = "</color>";
constexpr char32_t REPLACEMENT = 0xFFFD;

// Takes a tag off the front of the text, if one is there, and applies it to the colours of the open spans.
bool TakeTag(std::string_view& text, std::vector<Color>& spans) {
    // A closing tag is dropped from the text even when no span is open.
    if (text.starts_with(CLOSE)) {
        if (!spans.empty()) spans.pop_back();
        text.remove_prefix(CLOSE.size());
        return true;
    }
    if (!text.starts_with(OPEN)) return false;
    const size_t end = text.find('>');
    const auto color = end == text.npos ? std::nullopt : ParseColor(text.substr(OPEN.size(), end - OPEN.size()));
    // Nothing has been removed yet, so a tag without an end or with an unreadable colour stays as
    // text.
    if (!color) return false;
    spans.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is the length of the sequence: 0xE2 is 11100010, so three
    // bytes, of which the lead gives its low four bits, 2. With 0x82 and 0xAC after it this makes
    // 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it starts the next character or tag.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view markup, Color baseColor) {
    std::vector<Letter> letters;
    std::vector<Color> spans;
    while (!markup.empty()) {
        if (TakeTag(markup, spans)) continue;
        letters.push_back({TakeCharacter(markup), spans.empty() ? baseColor : spans.back()});
    }
    return letters;
}

std::string StripMarkup(std::string_view markup) {
    std::string plain;
    // TakeTag needs the stack, but its colours do not reach the result.
    std::vector<Color> spans;
    while (!markup.empty()) {
        if (TakeTag(markup, spans)) continue;
        plain += markup.front();
        markup.remove_prefix(1);
    }
    return plain;
}

}  // namespace platform
