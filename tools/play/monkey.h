#pragma once

#include "play/driver.h"

namespace play {

// Random taps, holds, drags, back keys, trips to the background, clock jumps and changes of the services' mood. It
// launches the game again when it quits, and throws Failure when gems, coins or milk fall below zero.
void PlayMonkey(Driver& driver, int inputs);

// Leaves whatever is open, as a player would. Throws Failure when the home cannot be reached.
void ReturnHome(Driver& driver);

}  // namespace play
