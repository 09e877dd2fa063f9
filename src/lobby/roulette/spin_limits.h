#pragma once

#include "lobby/prelude.h"
#include "model/record/user_manager.h"
#include "model/record/utc_time.h"

// When the roulette may be spun, for nothing or for an ad.
namespace lobby {

// Zero once it is over, and never longer than the cool-down itself, whenever the clock was put back.
inline Seconds CoolDownLeft(bool isAd) {
    const UtcTime lastSpin = isAd ? User().GetAdRouletteDate() : User().GetFreeRouletteDate();
    return model::WaitLeft(lastSpin,
                           Seconds(isAd ? Const::ROULETTE_AD_COOLTIME_SEC : Const::ROULETTE_FREE_COOLTIME_SEC));
}

inline int FreeSpinsLeft() { return Const::ROULETTE_MAX_FREE_COUNT - User().GetFreeRouletteCount(); }

inline bool IsSpinReady(bool isAd) { return CoolDownLeft(isAd) <= 0s && (isAd || FreeSpinsLeft() > 0); }

}  // namespace lobby
