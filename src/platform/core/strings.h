#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string text);
// Replaces every occurrence.
std::string Replace(std::string text, std::string_view from, std::string_view to);
// Empty pieces are kept. The pieces of both point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
// Without any tag: a run from a '<' to the next '>' on the same line.
std::string RemoveTags(std::string_view text);
// The runs between blanks.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace platform
