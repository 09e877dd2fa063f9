#pragma once

namespace bench {

// A frame's time and the part of it that drawing texts took, in milliseconds.
struct FrameTime {
    double whole = 0;
    double text = 0;
};

// Of a run at 1080 by 1920 pixels that draws every frame: the home, a battle to its end, its result and the home.
// Frames that load a scene are left out: they are the loading's.
struct TextFrames {
    FrameTime slowest;   // the slowest frame
    FrameTime mostText;  // the frame whose texts took longest
    int frames = 0;
};

// Plays the run with the driver, so it needs the baked assets and no display.
TextFrames TimeTextFrames();

}  // namespace bench
