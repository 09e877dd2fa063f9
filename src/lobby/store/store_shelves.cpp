/*
 * Chooses which store rows a player sees and whether a gift is waiting, by filtering the store
 * table against the player's record. Each call works on the current record and keeps nothing, so a
 * caller that wants fresh results has to ask again.
 */
#include "lobby/store/store_shelves.h"

#include <algorithm>

#include "model/record/user_manager.h"
#include "model/rules/purchases.h"

namespace lobby {
namespace {

bool IsInStock(const RowPtr<StoreData>& row) { return Utils::GetLeftBuyCnt(row->index) > 0; }

bool IsGiftLeft(const RowPtr<StoreData>& row) {
    return (row->price_type == PRICE_TYPE::FREE || row->price_type == PRICE_TYPE::AD) && IsInStock(row);
}

bool IsGoneForGood(const RowPtr<StoreData>& row) {
    // A row that can renew stays listed while sold out. One that never renews stays until 24 hours
    // after its recorded purchase, and also when there is no record to count from.
    if (IsInStock(row) || row->reset_type != RESET_TYPE::NEVER) return false;
    const MyPurchaseRecord* record = User().GetPurchase(row->index);
    return record && Clock::UtcNow() - record->GetPurchaseTime() >= 24h;
}

RowList<StoreData> UnlockedRows(int category) {
    const int progress = User().GetMyAge() + 10 * User().GetTimeLine();
    RowList<StoreData> rows = StoreDataList();
    std::erase_if(rows, [&](const RowPtr<StoreData>& row) {
        return row->category != category || progress < row->age + 10 * row->time_line;
    });
    return rows;
}

}  // namespace

RowList<StoreData> ListedPackages() {
    RowList<StoreData> rows = UnlockedRows(Const::PACKAGE_NORMAL);
    std::erase_if(rows, [](const RowPtr<StoreData>& row) { return !row->enable || IsGoneForGood(row); });
    // Stable, so the rows in stock and those sold out each keep the table's order.
    std::ranges::stable_partition(rows, IsInStock);
    return rows;
}

RowList<StoreData> ListedGemOffers() { return UnlockedRows(Const::PACKAGE_GEM); }

bool HasGiftWaiting(int category) {
    return std::ranges::any_of(StoreDataList(),
                               [category](const auto& row) { return row->category == category && IsGiftLeft(row); });
}

bool HasGiftOnOffer() {
    return std::ranges::any_of(UnlockedRows(Const::PACKAGE_NORMAL), IsGiftLeft) || HasGiftWaiting(Const::PACKAGE_GEM);
}

RowPtr<RewardData> FirstGemReward(const StoreData& product) {
    for (const int index : product.reward_list) {
        RowPtr<RewardData> reward = RewardData::Find(index);
        // An index without a reward row is passed over, and later gem rewards are not added up.
        if (reward && reward->item_type == ITEM_TYPE::GEM) return reward;
    }
    return nullptr;
}

int GemParticleCount(int amount) {
    // The steps begin at their bounds: 999 gives 20, 1000 gives 60 and 3000 gives 100.
    if (amount < 1000) return 20;
    return amount < 3000 ? 60 : 100;
}

}  // namespace lobby
