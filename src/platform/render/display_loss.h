#pragma once

#include <functional>

namespace platform {

// When the display goes away (the desktop's server ends, as at a log-out), the window library ends the process from
// inside whichever of its calls found out, by exit(): static objects are destroyed while the game still runs, so a
// save made afterwards meets a dead logger or cipher. While a watch lives, that end is the game's own: the last act
// runs first, from inside that call, with everything that the game owns still alive, and says whether the progress is
// saved; then the process ends at once, with status 0 if it is and 1 if not, running no destructors, since the game's
// threads may still be at work. Files that were written are whole by then. Only a window on an X desktop ends that
// way; elsewhere a watch does nothing. The call that finds the display gone may be the window's own closing, so a watch
// is best kept until the window has gone.
class DisplayLossWatch {
public:
    // Needs the video of a Window running, when it is made. One at a time.
    explicit DisplayLossWatch(std::function<bool()> lastAct);
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;
    ~DisplayLossWatch();

private:
    void* _library = nullptr;
    void* _previousHandler = nullptr;
};

}  // namespace platform
