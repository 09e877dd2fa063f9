/*
 * Parses the JSON text of the tables once and hands out one sheet at a time as columns of strings.
 * The constructor keeps the "jsonObject" part behind a shared pointer, and ReadSheet turns each
 * member of a sheet into a Column through ReadColumn. The ordered JSON type preserves document
 * order, which decides what column the others are measured against.
 */
#include "model/tables/table_document.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "model/tables/game_tables.h"
#include "platform/core/strings.h"

namespace model {

namespace {

using Json = nlohmann::ordered_json;

// Values are copied by recursion, so a document from the network must not nest without end.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    constexpr int MAX_DEPTH = 32;
    if (depth > MAX_DEPTH) throw TableError("the table document is nested too deeply");
    return true;
}

// "hp : int" becomes "hp:int", and the part after the first colon, "int", is the type. The name is
// used only in messages, and a third part is ignored.
Column ReadColumn(const std::string& sheet, const std::string& header, const Json& cells) {
    const auto fail = [&](std::string_view problem) {
        throw TableError(fmt::format("{}, column \"{}\": {}", sheet, header, problem));
    };
    const std::string compactHeader = Replace(header, " ", "");
    const auto parts = Split(compactHeader, ':');
    if (parts.size() < 2) fail("the header names no type");
    if (!cells.is_array()) fail("is not an array");

    Column column{std::string(parts[1])};
    for (const Json& cell : cells) {
        if (!cell.is_string()) fail("has a cell that is not a text");
        column.cells.push_back(cell.get<std::string>());
    }
    return column;
}

}  // namespace

struct TableDocument::Sheets {
    Json byName;
};

TableDocument::TableDocument(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value, while the TableError from the
    // depth check still passes through.
    Json root = Json::parse(text, RefuseDeepNesting, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw TableError("the table document is not JSON");
    if (!root.contains("jsonObject")) throw TableError("the table document has no jsonObject");
    auto sheets = std::make_shared<Sheets>();
    sheets->byName = std::move(root["jsonObject"]);
    _sheets = std::move(sheets);
}

std::vector<Column> TableDocument::ReadSheet(const std::string& name) const {
    const auto sheet = _sheets->byName.find(name);
    if (sheet == _sheets->byName.end() || !sheet->is_object()) throw TableError(name + ": there is no such sheet");

    std::vector<Column> columns;
    for (const auto& [header, cells] : sheet->items()) {
        columns.push_back(ReadColumn(name, header, cells));
        // Later columns may be longer. The first is compared with itself, so it passes.
        if (columns.back().cells.size() < columns.front().cells.size()) {
            throw TableError(fmt::format("{}, column \"{}\": is shorter than the first", name, header));
        }
    }
    return columns;
}

}  // namespace model
