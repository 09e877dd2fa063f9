#pragma once

#include "lobby/prelude.h"
#include "model/record/user_manager.h"

// When the roulette may be spun, for nothing or for an ad.
namespace lobby {

// Zero or less once it is over.
inline Seconds CoolDownLeft(bool isAd) {
    const UtcTime lastSpin = isAd ? User().GetAdRouletteDate() : User().GetFreeRouletteDate();
    const Seconds coolDown(isAd ? Const::ROULETTE_AD_COOLTIME_SEC : Const::ROULETTE_FREE_COOLTIME_SEC);
    return coolDown - (Clock::UtcNow() - lastSpin);
}

inline int FreeSpinsLeft() { return Const::ROULETTE_MAX_FREE_COUNT - User().GetFreeRouletteCount(); }

inline bool IsSpinReady(bool isAd) { return CoolDownLeft(isAd) <= 0s && (isAd || FreeSpinsLeft() > 0); }

}  // namespace lobby
