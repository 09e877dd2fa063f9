#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "model/record/user_manager.h"
#include "model/tables/game_tables.h"
#include "support/storage_fixture.h"

using namespace model;

namespace platform {
inline void PrintTo(LargeNumber number, std::ostream* out) {
    *out << fmt::format("{{{}, {}}}", number.Coefficient(), number.Magnitude());
}
}  // namespace platform

// A new player, and tables that are empty until the test gives them rows.
class ModelFixture : public StorageFixture {
protected:
    ModelFixture() { Relaunch(); }

    // Forgets whatever was not saved.
    void Relaunch() { manager.emplace().LoadSaveFile(); }

    template <class Row>
    void SetRows(const std::vector<Row>& rows) {
        TableContent<Row>& table = tables.Of<Row>() = {};
        for (const Row& row : rows) table.list.push_back(table.map[row.index] = std::make_shared<const Row>(row));
    }

    // Adds a stat row for each value, from level 1 on. Without a rarity they are research rows.
    void AddStatRows(STAT_TYPE type, RARITY rarity, const std::vector<float>& values) {
        const auto category = rarity == RARITY::NONE ? STAT_CATEGORY::RESEARCH : STAT_CATEGORY::DEFAULT;
        int level = 0;
        for (const float value : values) {
            _statRows.push_back({{}, static_cast<int>(_statRows.size()), ++level, category, rarity, type, value});
        }
        SetRows(_statRows);
    }

    GameTables tables;
    std::optional<UserManager> manager;

private:
    std::vector<StatData> _statRows;
};
