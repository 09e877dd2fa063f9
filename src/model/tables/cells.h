#pragma once

#include <optional>
#include <string_view>

namespace model {

// Numbers as a sheet writes them, with optional blanks and sign. A float may have an exponent and thousands separators,
// and must be finite.
std::optional<int> ParseIntCell(std::string_view cell);
std::optional<float> ParseFloatCell(std::string_view cell);

}  // namespace model
