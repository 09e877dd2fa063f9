#pragma once

#include "app/game.h"

namespace app {

// Shows the game in a window, at 60 frames a second, until it ends. SIGTERM, SIGINT and SIGHUP save and end it, as far
// as the disk allows. So does the display going away, but then the process ends at once, with status 0, from inside
// the window library: nothing returns from here. Throws when there is no display.
void RunInWindow(Game& game);

}  // namespace app
