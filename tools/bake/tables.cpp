/*
 * Reads each sheet row by row and turns it on its side, so that a column's cells lie together
 * under its header. CsvReader moves one position through the text, and whatever it or ReadSheet
 * finds wrong ends in Fail, which names the line. Cells stay texts: the TYPE in a header is
 * required but not acted on.
 */
#include "bake/tables.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

namespace bake {
namespace {

// The order of the columns is part of the format.
using Json = nlohmann::ordered_json;

class CsvReader {
public:
    explicit CsvReader(fs::path file) : _file(std::move(file)), _text(platform::ReadFile(_file)) {
        Take("\xEF\xBB\xBF");  // spreadsheet programs start with a byte order mark
    }

    // Skips blank lines; empty at the end of the file.
    std::vector<std::string> NextRow() {
        while (TakeLineEnd()) continue;
        // Set after the blank lines, so that Fail names the line where the row begins, even when a
        // quoted cell runs over several lines.
        _rowStart = _at;
        std::vector<std::string> cells;
        if (AtEnd()) return cells;
        // Reads a cell before it looks for a comma, so a row has at least one cell and an empty
        // result can only mean the end of the file. "a,b," gives three cells, the last one empty.
        do {
            cells.push_back(Take("\"") ? QuotedCell() : PlainCell());
        } while (Take(","));
        if (!AtEnd() && !TakeLineEnd()) Fail("a cell must end at a comma or at the end of the line");
        return cells;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw SourceError(_file, LineAt(_text, _rowStart), problem);
    }

private:
    bool AtEnd() const { return _at == _text.size(); }
    bool TakeLineEnd() { return Take("\n") || Take("\r\n"); }

    // Moves on only when the whole text matches; near the end of the file a shorter rest simply
    // does not match.
    bool Take(std::string_view expected) {
        if (_text.compare(_at, expected.size(), expected) != 0) return false;
        _at += expected.size();
        return true;
    }

    std::string PlainCell() {
        const size_t start = _at;
        _at = std::min(_text.find_first_of(",\r\n", start), _text.size());
        return _text.substr(start, _at - start);
    }

    std::string QuotedCell() {
        std::string cell;
        while (!AtEnd()) {
            // The doubled quote must be tried before the single one, or it would close the cell:
            // "a ""b""" gives a "b".
            if (Take("\"\"")) {
                cell += '"';
            } else if (Take("\"")) {
                return cell;
            } else {
                cell += _text[_at++];
            }
        }
        Fail("a quote is never closed");
    }

    fs::path _file;
    std::string _text;
    size_t _at = 0;
    size_t _rowStart = 0;
};

Json ReadSheet(const fs::path& file) {
    CsvReader reader(file);
    const std::vector<std::string> headers = reader.NextRow();
    if (headers.empty()) reader.Fail("the headers are missing");
    Json columns;
    for (const std::string& header : headers) {
        if (header.find(':') == header.npos) reader.Fail(fmt::format("the header \"{}\" is not NAME:TYPE", header));
        if (columns.contains(header)) reader.Fail(fmt::format("the header \"{}\" is there twice", header));
        // Made before any row is read, so a sheet with headers alone still has its columns, as
        // empty arrays.
        columns[header] = Json::array();
    }
    for (auto row = reader.NextRow(); !row.empty(); row = reader.NextRow()) {
        // A short row would leave some columns behind, and the same index would no longer mean the
        // same row in each.
        if (row.size() != headers.size()) {
            reader.Fail(fmt::format("{} cells under {} headers", row.size(), headers.size()));
        }
        for (size_t i = 0; i < row.size(); ++i) columns[headers[i]].push_back(row[i]);
    }
    return columns;
}

}  // namespace

std::string BakeTables(const std::vector<fs::path>& sheets) {
    // Starts as an object so that no sheets give {} and not null.
    Json tables = Json::object();
    for (const fs::path& sheet : sheets) tables[sheet.stem()] = ReadSheet(sheet);
    return Json{{"jsonObject", tables}}.dump();
}

}  // namespace bake
