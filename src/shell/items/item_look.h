#pragma once

#include "model/record/item_records.h"
#include "model/tables/rows.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

// What every cell, slot and dialog that shows an item has in common.
namespace shell {

const Sprite* RarityFrame(RARITY rarity);
// Of what has no table of its own: coins, gems, milk or, by its id, anything else.
const Sprite* PlainIcon(ITEM_TYPE type, const std::string& itemId = {});
// Throws std::out_of_range for a piece of equipment without a row.
const Sprite* RewardIcon(const RewardData& reward);

// Fits the piece into an 86-unit box; `backIcon` shows only for a hat that has a back. Both are the images of an
// `item_picture`.
void ShowEquipmentPicture(const EquipmentData& data, Image& icon, Image& backIcon);

// How far an item is from its next level. One that is not owned is at level 1, with no copies.
struct ItemProgress {
    int level = 1;
    int copies = 0;

    static ItemProgress Of(const MyItem* item) {
        return item ? ItemProgress{item->_level, item->_count} : ItemProgress{};
    }

    bool CanLevelUp() const;
    std::string LevelText() const;
    void ShowCopies(Text& countText, Image& bar) const;
};

}  // namespace shell
