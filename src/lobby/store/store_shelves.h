#pragma once

#include "lobby/prelude.h"
#include "model/tables/rows.h"

// What the store shows this player now.
namespace lobby {

// The enabled, unlocked packages, those sold out last. One that never renews leaves a day after it sold out.
RowList<StoreData> ListedPackages();
// The unlocked gem offers, enabled or not.
RowList<StoreData> ListedGemOffers();
// Some row of the category, listed or not, can be had for nothing or for an ad.
bool HasGiftWaiting(int category);
// The same for the home's dot, which heeds the lock of a package but not that of a gem offer.
bool HasGiftOnOffer();

// Null when the product gives no gems.
RowPtr<RewardData> FirstGemReward(const StoreData& product);
// How many gems fly to the counter for a reward of this many.
int GemParticleCount(int amount);

}  // namespace lobby
