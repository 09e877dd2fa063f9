#pragma once

#include "app/game.h"

namespace app {

// Shows the game in a window, at 60 frames a second, until it ends. SIGTERM and SIGINT save and end it.
// Throws when there is no display.
void RunInWindow(Game& game);

}  // namespace app
