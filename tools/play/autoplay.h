#pragma once

#include "platform/core/large_number.h"
#include "play/driver.h"

namespace battle {
class GameManager;
}

namespace play {

// The card slots that a player summons, over and over; locked ones are passed over.
using Rotation = std::vector<int>;
inline const Rotation GOOD_MIX{0, 1, 2, 1, 0};

struct BattleReport {
    bool isWon = false;
    Seconds length{};
    LargeNumber coins;
    // The most units, not counting the bases, that stood alive on both sides at once.
    int largestCrowd = 0;
};

// The units alive on both sides at once, not counting the bases.
int CrowdOf(battle::GameManager& game);

// Fights by taps until this battle has ended; the result is left on screen. Throws Failure after ten minutes.
BattleReport PlayBattle(Driver& driver, const Rotation& rotation = GOOD_MIX);

}  // namespace play
