#pragma once

#include "platform/core/clock.h"

namespace bench {

using namespace std::chrono_literals;

// How long each measurement runs.
struct Budget {
    int warmUpFrames = 150;
    int timedFrames = 400;
    int sceneChanges = 200;
    // Of the balance player; as many as the balance table plays.
    int crowdSeeds = 5;
    int startUps = 3;
    // For a scene to load and a dialog to open.
    platform::Seconds settling = 3s;
    // A screen at rest.
    platform::Seconds watched = 10s;
    // Of play, for the peak of memory.
    platform::Seconds battle = 10s;
    // The longest that each crowd battle runs.
    platform::Seconds crowdBattle = 180s;
};

// Prints every line within a minute or two, for the test that checks them; its figures mean nothing.
inline constexpr Budget QUICK{.warmUpFrames = 5,
                              .timedFrames = 10,
                              .sceneChanges = 32,
                              .crowdSeeds = 1,
                              .startUps = 1,
                              .settling = 1s,
                              .watched = 1s,
                              .battle = 2s,
                              .crowdBattle = 5s};

// This run's, which main chooses before anything is measured.
inline Budget budget;

}  // namespace bench
