#pragma once

#include <string>
#include <string_view>

namespace platform {

// A box with one line and an OK button, which waits for the player. The line is fitted first. Gives false, having
// shown nothing, when there is no display to show it on. SIGTERM, SIGINT and SIGHUP end the process meanwhile, and the
// box goes with it.
bool ShowMessageBox(const std::string& title, std::string_view line);

// The line as the box shows it: broken into rows of a readable width and, when it is too long to read, cut down to its
// beginning and its end, which say what failed and why. A box too wide for the desktop is not shown at all.
std::string FitToMessageBox(std::string_view line);

}  // namespace platform
