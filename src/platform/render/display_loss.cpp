#include "platform/render/display_loss.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// Xlib's, reached through the library that SDL has loaded already, so that the game needs neither its headers nor a
// link to it.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

std::function<bool()> lastActOfGame;

int EndForLostDisplay(void* /*display*/) {
    // The last act may meet the dead display again, and must not start over: that second call comes in the middle of
    // the first one, whose save has not come to its end.
    const std::function<bool()> lastAct = std::exchange(lastActOfGame, {});
    const bool isSaved = lastAct && lastAct();
    std::fflush(nullptr);
    std::_Exit(isSaved ? EXIT_SUCCESS : EXIT_FAILURE);
}

SetIoErrorHandler FindSetter(void* library) {
    return library ? reinterpret_cast<SetIoErrorHandler>(SDL_LoadFunction(library, "XSetIOErrorHandler")) : nullptr;
}

}  // namespace

DisplayLossWatch::DisplayLossWatch(std::function<bool()> lastAct) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    _library = SDL_LoadObject("libX11.so.6");
    const SetIoErrorHandler setHandler = FindSetter(_library);
    if (!setHandler) return;
    lastActOfGame = std::move(lastAct);
    _previousHandler = reinterpret_cast<void*>(setHandler(EndForLostDisplay));
}

DisplayLossWatch::~DisplayLossWatch() {
    if (const SetIoErrorHandler setHandler = FindSetter(_library)) {
        setHandler(reinterpret_cast<IoErrorHandler>(_previousHandler));
        lastActOfGame = {};
    }
    if (_library) SDL_UnloadObject(_library);
}

}  // namespace platform
