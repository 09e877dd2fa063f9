/*
 * Reads a cell as one number or gives nothing: whatever is left over behind the number, as in
 * "12a", empties the result.
 */
#include "model/tables/cells.h"

#include <charconv>
#include <cmath>

#include "platform/core/strings.h"

namespace model {

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view cell) {
    cell = platform::Trim(cell);
    // from_chars takes a minus sign but no plus, so one plus is dropped here; "+-5" keeps its plus
    // and fails.
    if (cell.starts_with('+') && !cell.starts_with("+-")) cell.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    // For floats, from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> ParseIntCell(std::string_view cell) { return ParseNumber<int>(cell); }

std::optional<float> ParseFloatCell(std::string_view cell) {
    // Commas go wherever they stand: "1,234.5" reads as 1234.5, and "1,2" as 12.
    return ParseNumber<float>(platform::Replace(std::string(cell), ",", ""));
}

}  // namespace model
