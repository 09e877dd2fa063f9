/*
 * Fills the card tab with the owned cards, rarest first, one cell for each row. A tap opens the
 * card's info, whose callback redraws that cell alone.
 */
#include "lobby/inventory/inven_card_fragment.h"

#include "lobby/inventory/owned_items.h"
#include "shell/items/item_info_dialogs.h"

namespace lobby {
namespace {

void OpenCard(InvenItem& cell) {
    OpenInfoDialog(cell.GetCardData(), WhileAlive(&cell, [&cell] { cell.RefreshCardUI(); }));
}

}  // namespace

void InvenCardFragment::FillList() {
    size_t position = 0;
    // The sort reorders the player's record itself, not a copy.
    for (const RowPtr<CardData>& row : SortByRarity<CardData>(User()._cardList)) {
        InvenItem& cell = CellAt(position++);
        cell.ShowNewIcon(std::ranges::count(UserManager::Instance().NewCardList, row->index) > 0);
        cell.SetCardData(row, true);
        cell.SetOnClickCard(OpenCard);
    }
}

}  // namespace lobby
