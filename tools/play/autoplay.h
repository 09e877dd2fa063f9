#pragma once

#include "play/driver.h"

namespace play {

// Fights as a sensible player would until this battle has ended; the result is left on screen.
void PlayBattle(Driver& driver);

// Fights, upgrades, evolves and moves on, by taps, until the progression index is reached.
void PlayToIndex(Driver& driver, int index);

}  // namespace play
