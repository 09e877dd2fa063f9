#pragma once

#include "app/game.h"

namespace app {

// Shows the game in a window, at 60 frames a second, until it ends, and gives whether its progress was saved; when it
// was not, a line of the log says so. SIGTERM, SIGINT and SIGHUP save and end it, as far as the disk allows. So does
// the display going away, but then the process ends at once from inside the window library, with status 0 if the
// progress was saved and 1 if not: nothing returns from here. An error that escapes a frame still tries the save, and
// is thrown on. Throws when there is no display.
bool RunInWindow(Game& game);

}  // namespace app
