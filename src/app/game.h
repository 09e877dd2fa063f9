#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/clock.h"

namespace platform {
class Painter;
}

namespace app {

struct GameSetup {
    std::filesystem::path assets;
    std::filesystem::path dataFolder;
    // Laid over the built-in settings, if given.
    std::filesystem::path settings;
    uint64_t seed = 0;
    std::function<platform::UtcTime()> utcNow = platform::SystemUtcNow;
    // A replay opens no sound device and lets nothing depend on thread timing.
    bool isReplay = false;
};

// The baked assets of this program: ../share/pawline from its folder.
std::filesystem::path InstalledAssets();

// One run of the game, without a window: it owns every singleton. Destroying it saves nothing.
class Game {
public:
    // Opens the start-up scene. Throws with a message for the player when the game cannot run.
    explicit Game(const GameSetup& setup);
    ~Game();

    // While the game is in the background, it only keeps the data folder.
    void Step(float unscaledDeltaTime);
    void Draw(platform::Painter& painter);

    void SetInBackground(bool isInBackground);
    bool IsInBackground() const { return _isInBackground; }
    // The window's close button, which the player has to confirm. In the background, where nobody could answer, it
    // saves and ends; but if that save fails, the game comes back to the foreground and asks there, and this gives
    // true: the window is to be shown again.
    bool RequestClose();
    // Saves and ends without asking. Gives whether the save held.
    bool Terminate();
    bool HasEnded() const;
    // Once it has ended: whether nothing was left unsaved, which a player may have chosen to leave behind.
    bool HasEndedSaved() const;

private:
    void KeepDataFolder();
    void KeepDataFolderAtTheEnd();
    void WriteDataFolderAgain();

    struct Parts;
    std::unique_ptr<Parts> _parts;
    bool _isInBackground = false;
    bool _hasLostDataFolder = false;
    int _foldersMade = 0;
    bool _writesAgainNextStep = false;
};

}  // namespace app
