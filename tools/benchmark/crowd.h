#pragma once

#include <filesystem>

// The largest crowds that a player meets: a normal battle at time line 5 in the first age, against the sixth age, with
// the fish upgraded to level 100, all research and the base at level 100, summoning the cheapest cat whenever the fish
// allow. Units are not limited; fish come in at most one step a frame.
namespace bench {

struct CrowdFigures {
    // The most units alive at once, bases not counted: cards 1 to 21 at level 10, and all cards at level 20.
    int midCrowd = 0;
    int fullCrowd = 0;
    double midFishPerSecond = 0;
    double fullFishPerSecond = 0;
    // Over the frames of the full crowd that hold at least nine tenths of its largest size.
    double frameP50 = 0;  // step and drawing, in milliseconds
    double frameP95 = 0;
    double stepP50 = 0;
    double drawP50 = 0;
    double replayP50 = 0;  // the same quads by bare SDL
    double blendedScreens = 0;
    double opaqueScreens = 0;
    int drawCalls = 0;
};

// Needs the display. Starts games of its own, so no other may run meanwhile. Given a file, it saves a screenshot of
// the full crowd there, at the same moment of the battle each time. With `asWholeBoxes` every sprite is drawn as its
// whole box, as it was before sprites had shapes: to set the two side by side on the same machine.
CrowdFigures MeasureCrowds(const std::filesystem::path& screenshot = {}, bool asWholeBoxes = false);

}  // namespace bench
