#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "model/tables/rows.h"
#include "platform/core/singleton.h"

namespace model {

inline constexpr const char* TABLE_DOCUMENT = "GameData";

// The table document is unusable. what() names the sheet, row and column where there is one.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Row>
struct TableContent {
    RowList<Row> list;
    RowMap<Row> map;
    bool isLoaded = false;
};

template <class... Rows>
using TableContents = std::tuple<TableContent<Rows>...>;
// The rows of every table.
using AllContents = AllTables<TableContents>;

// Holds the rows of every table, which are empty until they load.
class GameTables : public Singleton<GameTables> {
public:
    template <class Row>
    TableContent<Row>& Of() {
        return std::get<TableContent<Row>>(_contents);
    }
    // Trades every table for these at once.
    void Swap(AllContents& contents) { std::swap(_contents, contents); }

private:
    AllContents _contents;
};

// Reads the document through the TableFileReader, builds the rows on a worker, replaces the tables, and empties the
// reader's cache. With no document, nothing changes.
// A table with a malformed number, flag or list is logged and keeps its rows. Any other fault throws TableError: the
// tables before the faulty one are replaced, the rest keep their rows, and the cache stays.
Task<> LoadAllTables();

// LoadAllTables in two steps, for a caller that chooses the moment at which the tables change: this reads the
// document and builds the rows, and the function that it gives puts them all in place at once and empties the
// reader's cache. A fault that would stop LoadAllTables throws here instead, and changes nothing. Null with no
// document.
Task<std::function<void()>> BuildAllTables();

// The same from a plain document text, at once: for tools and tests.
void LoadTablesFrom(std::string_view document);

// The tables of this plain text. Throws TableError unless every table loads from it with no fault of either kind. It
// touches nothing, so it may run on any thread.
AllContents ReadAllTables(std::string_view document);

}  // namespace model
