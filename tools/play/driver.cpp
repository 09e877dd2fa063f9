/*
 * Runs one game at a time through simulated frames, feeds it pointer and key input, and notes the
 * events and sounds that come out of it. Time passes in Step, which moves the clock, steps the
 * game, draws if asked and throws on an uncaught error; waits, presses and drags are loops over
 * it. A step may end the game, so code that goes on after one must ask IsRunning before it touches
 * the game. What is set before a launch stays in the driver until Setup and Launch hand it over.
 */
#include "play/driver.h"

#include <cmath>

#include "model/record/record_json.h"
#include "model/record/user_manager.h"
#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/render/window.h"
#include "platform/scene/stage.h"
#include "platform/services/analytics.h"
#include "platform/services/link_opener.h"
#include "platform/services/web.h"
#include "platform/ui/input.h"
#include "play/nodes.h"
#include "shell/patch/patch_manager.h"

namespace play {
namespace {

constexpr Seconds REACH_LIMIT = 5s;
constexpr int DRAG_FRAMES = 12;
// Beyond the web's own limit on a silent server.
constexpr Seconds WEB_ANSWER_LIMIT = 120s;

// Step adds the difference of two such spans, so that rounding never piles up: the first three
// frames end at 16, 33 and 50 ms, and sixty of them make exactly 1000.
std::chrono::milliseconds UtcSpanOf(int64_t frames) {
    return std::chrono::milliseconds(frames * 1000 / Driver::FRAMES_PER_SECOND);
}

}  // namespace

Driver::Driver() : now(std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + 15h) {}

Driver::~Driver() = default;

// The clock is passed as a call that reads `now`, so a running game sees a change of it at once.
app::GameSetup Driver::Setup() {
    return {.assets = app::InstalledAssets(),
            .dataFolder = _folder.Path(),
            .settings = settings,
            .seed = seed,
            .utcNow = [this] { return now; },
            .isReplay = true};
}

void Driver::WriteRecord(const std::string& fields) {
    if (IsRunning()) throw Failure("a record can only be written before the launch");
    // This game is never stepped. It only lives while the record is stored, and is gone before
    // Launch builds the real one.
    const app::Game idle(Setup());
    model::WriteStoredRecord(model::RecordFromJson(fields));
}

std::string Driver::LiveRecord() const {
    Game();
    if (!model::UserManager::Instance().HasUserData()) return "{}";
    return model::RecordToJson(model::UserManager::Instance().GetUserData());
}

std::string Driver::SavedRecord() {
    // A second game must not exist beside a running one, so an idle one is built only when there
    // is none.
    const auto idle = IsRunning() ? nullptr : std::make_unique<app::Game>(Setup());
    const auto record = model::ReadStoredRecord();
    return record ? model::RecordToJson(*record) : "{}";
}

void Driver::SetAds(AdBehaviour behaviour) {
    _ads = behaviour;
    if (IsRunning()) LocalAdService::Find()->SetBehaviour(behaviour);
}

void Driver::SetPurchases(PurchaseBehaviour behaviour) {
    _purchases = behaviour;
    if (IsRunning()) LocalPurchaseService::Find()->SetBehaviour(behaviour);
}

// A second call throws as well, because the first has filled in the settings.
void Driver::ServePatches() {
    if (IsRunning()) throw Failure("the game hears of a site only when it starts");
    if (!settings.empty()) throw Failure("the patch site needs settings of its own");
    _patches = std::make_unique<PatchSite>();
    settings = _patches->Settings();
}

std::string Driver::AnnouncePatch(const std::string& document) {
    // The site counts polls over all runs. If it had been polled three times before the launch,
    // the fourth poll is the first of this run, and only after it does a new version count as a
    // patch.
    if (!_patches || !IsRunning())
        throw Failure("publishing a patch needs a running game that was launched after `patch`");
    // The game takes the first version that it hears of in a run for the one it has.
    if (!WaitUntil([&] { return _patches->Polls() > _pollsBeforeLaunch; }, 600s))
        throw Failure("the game never read the remote document");
    return _patches->Publish(document);
}

void Driver::PublishPatch(const std::string& document) {
    const std::string version = AnnouncePatch(document);
    // Neither half is enough: a fetched table may still be on its way in, and a settled manager
    // may not have heard of this version yet.
    const auto isDone = [&] { return _patches->Fetches(version) > 0 && shell::PatchManager::Instance().IsSettled(); };
    if (!WaitUntil(isDone, 600s)) throw Failure("the game did not take table version " + version + " in");
}

void Driver::SetStorage(int errorCode) {
    // Dropping the old fault first makes 0 mean a folder without one.
    _storageFault.reset();
    if (errorCode != 0) _storageFault.emplace(_folder.Path(), errorCode);
}

void Driver::Launch() {
    if (IsRunning()) throw Failure("the game is running already");
    // Counted before the game exists, so that none of its own polls are included.
    if (_patches) _pollsBeforeLaunch = _patches->Polls();
    _game = std::make_unique<app::Game>(Setup());
    Screen::Instance().size = CanvasSizeFor(windowSize);
    // The services are looked up only while a game runs, so the remembered behaviours are handed
    // over after it is built, and again at each launch.
    SetAds(_ads);
    SetPurchases(_purchases);
    // These casts are to references, so a service of another kind throws at once. Kill does not
    // clear the events or the sound counts, so they cover all runs of this driver.
    dynamic_cast<LocalAnalytics&>(Analytics::Instance()).observer = [this](auto& name, auto&) { _events.insert(name); };
    // No browser opens for a replay.
    dynamic_cast<SystemLinkOpener&>(LinkOpener::Instance()).interceptor = [](auto&) {};
    Mixer::Instance().observer = [this](SoundChannel, const AudioClip& clip) { ++_sounds[clip.key]; };
}

void Driver::Kill() {
    // The window goes before the game, the order in which the destructor drops them too, as
    // _window is declared last.
    _window.reset();
    _game.reset();
}

app::Game& Driver::Game() const {
    if (!IsRunning()) throw Failure("the game is not running");
    return *_game;
}

void Driver::Step() {
    // The game's time stands still while the network answers, so that how far it gets never depends on the machine.
    if (!AwaitWebAnswers(WEB_ANSWER_LIMIT)) throw Failure("a web request had no answer in real time");
    now += UtcSpanOf(_frames + 1) - UtcSpanOf(_frames);
    ++_frames;
    if (IsRunning()) _game->Step(1.0f / FRAMES_PER_SECOND);
    if (IsRunning() && drawsEveryFrame) {
        OffscreenWindow().Draw([this](Painter& painter) { _game->Draw(painter); });
    }
    // From here on IsRunning is false. The errors are taken after this, so that those of the
    // game's shutdown are reported too.
    if (IsRunning() && _game->HasEnded()) Kill();
    const std::vector<std::string> errors = _errors.Take();
    if (!errors.empty()) throw Failure("uncaught error: " + errors.front());
}

void Driver::Wait(Seconds duration) {
    WaitUntil([] { return false; }, duration);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first step and after the last: five seconds are 300 steps
    // and 301 tests, and a limit of zero is a single test without a step. Steps go on even if the
    // game ends meanwhile.
    for (long left = std::lround(limit.count() * FRAMES_PER_SECOND); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

std::optional<Vec2> Driver::PointOf(const std::string& name) {
    Node* node = IsRunning() ? FindShown(name) : nullptr;
    if (!node) return std::nullopt;
    const auto reaches = [node](Vec2 point) {
        const Blocker* target = Input::Instance().TargetAt(point);
        // Canvas coordinates have their origin in the middle of the screen, hence the halves on
        // either side.
        if (!target || !Rect{Screen::Instance().size * -0.5f, Screen::Instance().size * 0.5f}.Contains(point))
            return false;
        // The name may belong to a label inside the button that takes the press, or to a panel
        // around it; both count as reached.
        return target->GetNode().IsAtOrBelow(*node) || node->IsAtOrBelow(target->GetNode());
    };
    // The list is scrolled only if the node cannot be reached where it is. Its centre is worked
    // out again afterwards, since scrolling moves it.
    if (ScrollView* list = node->Parent()->FindAbove<ScrollView>(); list && !reaches(CenterOf(*node)))
        list->Reveal(*node);
    return reaches(CenterOf(*node)) ? std::optional(CenterOf(*node)) : std::nullopt;
}

Vec2 Driver::Reach(const std::string& name) {
    Game();
    // A node that is still popping in or sliding would slip from under the finger.
    std::optional<Vec2> point;
    // Compares the points of two tests in a row, which are a frame apart. The first test has
    // nothing to compare with, so at least one step always passes.
    const auto isSteady = [&] {
        const std::optional<Vec2> before = std::exchange(point, PointOf(name));
        return before && point && glm::distance(*before, *point) < 2;
    };
    if (WaitUntil(isSteady, REACH_LIMIT)) return *point;
    throw Failure(name + (IsRunning() && FindShown(name) ? " is covered" : " is not shown"));
}

void Driver::Hold(const std::string& name, Seconds duration) { PressAt(Reach(name), duration); }

// The step between down and up lets the game see the pointer held for a frame. With a duration of
// zero the whole press takes two frames. The game may end while it is held, hence the test before
// the release.
void Driver::PressAt(Vec2 point, Seconds duration) {
    Input::Instance().PointerDown(point);
    Step();
    Wait(duration);
    if (IsRunning()) Input::Instance().PointerUp(point);
    Step();
}

void Driver::Drag(const std::string& name, Vec2 distance) {
    const Vec2 start = Reach(name);
    Input::Instance().PointerDown(start);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Step();
        // A distance of 120 moves by 10 a frame, and the twelfth move is already at the end point
        // when the finger lifts.
        Input::Instance().PointerMove(start + distance * (static_cast<float>(frame) / DRAG_FRAMES));
    }
    Input::Instance().PointerUp(start + distance);
    Step();
}

void Driver::PressBackKey() {
    Game();
    Input::Instance().SetBackKey(true);
    Input::Instance().SetBackKey(false);
    Step();
}

Window& Driver::OffscreenWindow() {
    // Opened by the first drawing, in the size set at that time. A later change of windowSize
    // shows only after Kill has dropped the window.
    if (!_window) {
        _window = std::make_unique<Window>(WindowOptions{.title = "Pawline",
                                                         .width = static_cast<int>(windowSize.x),
                                                         .height = static_cast<int>(windowSize.y),
                                                         .offscreen = true,
                                                         .watch = watch});
    }
    return *_window;
}

int Driver::FramesShown() const { return _window ? _window->FramesShown() : 0; }

void Driver::Screenshot(const std::filesystem::path& file) {
    app::Game& game = Game();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    OffscreenWindow().SaveScreenshot(file, [&](Painter& painter) { game.Draw(painter); });
}

}  // namespace play
