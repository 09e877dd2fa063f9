/*
 * Builds a table from the sheet named after its row type. BuildTable goes through the sheet
 * position by position, BuildRow pairs the columns with the row's described fields, and the
 * ReadCell overload for each field converts the text. Errors gain the table, row and field on the
 * way up and keep their type, on which the loader's handling depends.
 */
#pragma once

#include <fmt/core.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/tables/game_tables.h"
#include "model/tables/table_document.h"
#include "platform/core/type_name.h"

// Turns a sheet's cells into rows. Only the table loader needs it.
namespace model {

// An empty or malformed number, flag or list. It costs its own table the load, and no other.
class ParseFailure : public TableError {
public:
    using TableError::TableError;
};

// Each throws ParseFailure or, for a type name that is not the field's and for other faults, TableError.
void ReadCell(std::string_view typeName, std::string_view cell, int& field);
void ReadCell(std::string_view typeName, std::string_view cell, float& field);
void ReadCell(std::string_view typeName, std::string_view cell, bool& field);
void ReadCell(std::string_view typeName, std::string_view cell, std::string& field);
void ReadCell(std::string_view typeName, std::string_view cell, std::vector<int>& field);
void RequireType(std::string_view typeName, std::initializer_list<std::string_view> accepted);

// Accepts the type as "Enum<RARITY>" or plain "RARITY". An unknown member is a TableError and not
// a ParseFailure, so it stops the load instead of costing one table.
template <NamedEnum E>
void ReadCell(std::string_view typeName, std::string_view cell, E& field) {
    static const std::string name = TypeName(typeid(E));
    static const std::string fullName = "Enum<" + name + ">";
    RequireType(typeName, {fullName, name});
    const std::optional<E> member = ParseEnum<E>(cell);
    if (!member) throw TableError(fmt::format("\"{}\" is not a {}", cell, name));
    field = *member;
}

// Pairs columns and fields by position alone; column names are not compared. For CardData with its
// five fields, three columns fill index, rarity and stat_1 and leave the other two at their
// defaults, while a sixth column stays unused and throws below. Reordering a BOOST_DESCRIBE_STRUCT
// list therefore changes which column feeds which field.
template <class Row>
Row BuildRow(const std::vector<Column>& columns, size_t position) {
    Row row;
    size_t used = 0;
    boost::mp11::mp_for_each<boost::describe::describe_members<Row, boost::describe::mod_public>>([&](auto field) {
        if (used == columns.size()) return;
        const Column& column = columns[used++];
        const auto locate = [&](const TableError& error) {
            // Rows count from 1 in messages, so position 0 is "row 1".
            return fmt::format("{}, row {}, {}: {}", TypeName(typeid(Row)), position + 1, field.name, error.what());
        };
        try {
            // The member pointer's type picks the overload, so a field of a new type needs a
            // ReadCell of its own.
            ReadCell(column.typeName, column.cells[position], row.*field.pointer);
        } catch (const ParseFailure& failure) {
            // This handler must come before the one for its base class, which would otherwise turn
            // a ParseFailure into a plain TableError and stop the load.
            throw ParseFailure(locate(failure));
        } catch (const TableError& error) {
            throw TableError(locate(error));
        }
    });
    if (used < columns.size()) throw TableError(TypeName(typeid(Row)) + ": has more columns than fields");
    return row;
}

// Empty for a sheet without columns.
template <class Row>
std::optional<TableContent<Row>> BuildTable(const TableDocument& document) {
    const std::string name = TypeName(typeid(Row));
    const std::vector<Column> columns = document.ReadSheet(name);
    if (columns.empty()) return std::nullopt;

    TableContent<Row> table;
    for (size_t position = 0; position < columns.front().cells.size(); ++position) {
        const auto row = std::make_shared<const Row>(BuildRow<Row>(columns, position));
        // emplace leaves an existing entry alone and reports false, which is how a repeated index
        // shows.
        if (!table.map.emplace(row->index, row).second) {
            throw TableError(fmt::format("{}, row {}: index {} is used twice", name, position + 1, row->index));
        }
        // The list keeps the sheet's order and shares each row object with the map.
        table.list.push_back(row);
    }
    return table;
}

}  // namespace model
