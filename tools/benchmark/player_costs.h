#pragma once

#include <string>
#include <vector>

// What the shipped program costs a player, measured on the real one in a real window. All need the display and
// xdotool, and throw std::runtime_error when the program does not get where it should.
namespace bench {

// A new player's first scene is the tutorial's battle; a returning player's is the home.
enum class Player { New, Returning };

// From starting the program to the first frame of the first scene after start-up.
double StartUpSeconds(Player player);

struct ScreenAtRest {
    // Of one core.
    double load = 0;
    // An idle screen still animates; a still one does not change at all.
    bool animates = false;
};
// The home, or where real clicks on these buttons lead from there.
ScreenAtRest ScreenLoad(const std::vector<std::string>& taps);

// The most memory that the program held at once through the home, the settings and a battle, in megabytes.
double PeakMegabytesOfPlay();

}  // namespace bench
