#pragma once

#include <map>
#include <memory>
#include <set>

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_purchases.h"
#include "platform/storage/files.h"
#include "play/patch_site.h"
#include "support/temp_folder.h"

namespace platform {
class FrameWatch;
class Window;
}  // namespace platform

namespace play {

using namespace platform;

// Something that a playtest asked for did not hold.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Plays the whole game as a player does, in a data folder of its own, at 60 simulated frames a second. One at a time.
// Stepping throws Failure as soon as the game has an uncaught error.
class Driver {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    Driver();
    ~Driver();

    // Each takes effect at the next launch.
    uint64_t seed = 1;
    std::filesystem::path settings;
    // In pixels.
    Vec2 windowSize{540, 960};
    // It also runs with the frames.
    UtcTime now;
    // Slow; otherwise only a screenshot draws.
    bool drawsEveryFrame = false;
    // Told of each frame that the window draws, from the first that it opens on; it must outlive the driver.
    FrameWatch* watch = nullptr;

    const std::filesystem::path& DataFolder() const { return _folder.Path(); }
    // Stores a new record with these JSON fields laid over it.
    void WriteRecord(const std::string& fields);
    std::string LiveRecord() const;
    std::string SavedRecord();
    void SetAds(AdBehaviour behaviour);
    void SetPurchases(PurchaseBehaviour behaviour);
    // Before a launch: the game's table patches come from a site of the driver's from then on.
    void ServePatches();
    // Publishes this plain table document as the next version, and plays until the running game has taken it in or
    // refused it.
    void PublishPatch(const std::string& document);
    // Publishes it once the running game listens, and gives its version at once.
    std::string AnnouncePatch(const std::string& document);
    // How often a game has fetched the table document of a version that was published.
    int PatchFetches(const std::string& version) const { return _patches ? _patches->Fetches(version) : 0; }
    // How the data folder answers writes: a system error such as ENOSPC, or 0 for as it is.
    void SetStorage(int errorCode);

    void Launch();
    void Kill();
    bool IsRunning() const { return _game != nullptr; }
    // Throws Failure unless it is running.
    app::Game& Game() const;

    void Step();
    void Wait(Seconds duration);
    // False when the condition still does not hold after the time.
    bool WaitUntil(const std::function<bool()>& condition, Seconds limit);

    // These wait up to five seconds for the named node to be shown and uncovered, and scroll it into view.
    void Tap(const std::string& name) { Hold(name, 0s); }
    void Hold(const std::string& name, Seconds duration);
    void Drag(const std::string& name, Vec2 distance);
    // Whether a tap would reach it now.
    bool CanTap(const std::string& name) { return PointOf(name).has_value(); }
    void PressAt(Vec2 point, Seconds duration);
    void PressBackKey();

    void Screenshot(const std::filesystem::path& file);
    // How many frames its window has shown, which only change brings about. It draws only with drawsEveryFrame.
    int FramesShown() const;
    bool WasSent(const std::string& event) const { return _events.contains(event); }
    int TimesPlayed(const std::string& sound) const { return _sounds.contains(sound) ? _sounds.at(sound) : 0; }
    Seconds PlayedTime() const { return Seconds(static_cast<double>(_frames) / FRAMES_PER_SECOND); }

private:
    app::GameSetup Setup();
    std::optional<Vec2> PointOf(const std::string& name);
    Vec2 Reach(const std::string& name);
    Window& OffscreenWindow();

    TempFolder _folder;
    UncaughtErrors _errors;
    AdBehaviour _ads = AdBehaviour::Watch;
    PurchaseBehaviour _purchases = PurchaseBehaviour::Ok;
    std::unique_ptr<PatchSite> _patches;
    // How often the site had been polled when the game last started.
    int _pollsBeforeLaunch = 0;
    std::optional<WriteFault> _storageFault;
    std::set<std::string> _events;
    std::map<std::string, int> _sounds;
    int64_t _frames = 0;
    std::unique_ptr<app::Game> _game;
    std::unique_ptr<Window> _window;
};

}  // namespace play
