#pragma once

#include <algorithm>

#include "lobby/prelude.h"
#include "model/record/item_records.h"
#include "model/tables/rows.h"

namespace lobby {

// Sorts a list of the record, rarest first, and gives its rows. An item without a row goes last and is passed over.
template <class Row>
RowList<Row> SortByRarity(std::vector<MyItem>& owned) {
    std::ranges::stable_sort(owned, std::greater(), [](const MyItem& item) {
        const RowPtr<Row> row = Row::Find(item.GetIndex());
        return row ? row->rarity : RARITY::NONE;
    });
    RowList<Row> rows;
    for (const MyItem& item : owned) {
        if (RowPtr<Row> row = Row::Find(item.GetIndex())) rows.push_back(std::move(row));
    }
    return rows;
}

// The piece in one of the hero's slots; null when the slot is empty or the piece has no row.
RowPtr<EquipmentData> WornPiece(const std::string& slotKey);

// Whether the player has that many gems. If not, an alert offers the way to the store.
bool CheckGems(int price);

}  // namespace lobby
