/*
 * Converts one cell into one field, with the field's C++ type choosing the overload. Each overload
 * first checks the type name that the column declares, then the text. Which exception it throws
 * decides how far the damage goes: the loader catches ParseFailure for one table, while a plain
 * TableError stops the load.
 */
#include "model/tables/row_builder.h"

#include <algorithm>

#include "model/tables/cells.h"
#include "platform/core/strings.h"

namespace model {

namespace {

[[noreturn]] void FailToParse(std::string_view typeName, std::string_view cell) {
    throw ParseFailure(fmt::format("\"{}\" cannot be read as {}", cell, typeName));
}

}  // namespace

// The comparison is exact, case included. The message names the first accepted spelling, so the
// usual one belongs in front.
void RequireType(std::string_view typeName, std::initializer_list<std::string_view> accepted) {
    if (std::ranges::count(accepted, typeName) > 0) return;
    throw TableError(fmt::format("the column's type is \"{}\", not {}", typeName, *accepted.begin()));
}

void ReadCell(std::string_view typeName, std::string_view cell, int& field) {
    RequireType(typeName, {"int", "Int", "Int32"});
    const std::optional<int> number = ParseIntCell(cell);
    if (!number) FailToParse(typeName, cell);
    field = *number;
}

void ReadCell(std::string_view typeName, std::string_view cell, float& field) {
    RequireType(typeName, {"float", "Float"});
    const std::optional<float> number = ParseFloatCell(cell);
    if (!number) FailToParse(typeName, cell);
    field = *number;
}

void ReadCell(std::string_view typeName, std::string_view cell, bool& field) {
    RequireType(typeName, {"bool", "Bool"});
    if (cell.empty()) FailToParse(typeName, cell);
    // Any other text is false: "TRUE" and " true " give true, while "1" and "yes" give false.
    field = ToLower(std::string(Trim(cell))) == "true";
}

void ReadCell(std::string_view typeName, std::string_view cell, std::string& field) {
    RequireType(typeName, {"string", "String"});
    field = cell;
}

void ReadCell(std::string_view typeName, std::string_view cell, std::vector<int>& field) {
    RequireType(typeName, {"List<int>", "list<int>"});
    // Passing both tests takes at least two characters, so size() - 2 below cannot wrap around.
    if (!cell.starts_with('[') || !cell.ends_with(']')) FailToParse(typeName, cell);
    if (cell == "[]") return;
    for (const std::string_view element : Split(cell.substr(1, cell.size() - 2), ',')) {
        const std::optional<int> number = ParseIntCell(element);
        // Unlike missing brackets, a bad element is a plain TableError and stops the whole load.
        if (!number) throw TableError(fmt::format("\"{}\" in {} is not an integer", element, cell));
        // Appends, and so relies on the field being empty at the start, as it is in the new row
        // that BuildRow makes.
        field.push_back(*number);
    }
}

}  // namespace model
