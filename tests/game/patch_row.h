#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "model/tables/game_tables.h"

// Changes one row of the running game's tables, as a table patch would.
template <class Row>
void PatchRow(int index, const std::function<void(Row&)>& change) {
    auto& table = model::GameTables::Instance().Of<Row>();
    const auto changed = std::make_shared<Row>(*Row::Get(index));
    change(*changed);
    std::ranges::replace(table.list, Row::Get(index), changed);
    table.map[index] = changed;
}
