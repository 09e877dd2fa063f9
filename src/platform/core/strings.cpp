/*
 * Cuts and rewrites text byte by byte. Trim(), Split() and Words() copy nothing, so their views
 * last only as long as the text they were given; the others build a new string.
 */
#include "platform/core/strings.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string RemoveTags(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        const size_t open = text.find('<', at);
        // Without a '<', `open` is npos and this search finds nothing either. In "a<b>c" they are
        // 1 and 3, so "a" is kept and the search goes on at "c".
        const size_t close = text.find_first_of(">\r\n", open);
        if (open == text.npos || close == text.npos || text[close] != '>') {
            // A '<' that no '>' closes on its line stays, and the search goes on after it.
            const size_t kept = open == text.npos ? text.size() : open + 1;
            plain += text.substr(at, kept - at);
            at = kept;
            continue;
        }
        plain += text.substr(at, open - at);
        at = close + 1;
    }
    return plain;
}

std::string ToLower(std::string text) {
    // A negative char would be undefined behavior in std::tolower, hence the unsigned step.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found everywhere, and the loop would never end.
    if (from.empty()) return text;
    // Goes on behind the inserted text, so that replacing "a" by "aa" ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator, even if empty: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trim(text); !text.empty(); text = Trim(text)) {
        // The last word has no blank after it; min turns npos into the rest of the text.
        const size_t length = std::min(text.find_first_of(BLANKS), text.size());
        words.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return words;
}

}  // namespace platform
