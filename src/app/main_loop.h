#pragma once

#include "app/game.h"

namespace app {

// Shows the game in a window, at 60 frames a second, until it ends. SIGTERM, SIGINT and SIGHUP save and end it, and so
// does the display going away, as far as the disk allows. Throws when there is no display.
void RunInWindow(Game& game);

}  // namespace app
