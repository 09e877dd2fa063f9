#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct Column {
    // The header's part after its colon, without blanks.
    std::string typeName;
    std::vector<std::string> cells;
};

// The JSON text of all sheets: {"jsonObject": {SHEET: {"name:type": [CELL, ...], ...}, ...}}.
class TableDocument {
public:
    // Both throw TableError.
    explicit TableDocument(std::string_view text);
    // In document order, each with at least as many cells as the first.
    std::vector<Column> ReadSheet(const std::string& name) const;

private:
    struct Sheets;
    std::shared_ptr<const Sheets> _sheets;
};

}  // namespace model
