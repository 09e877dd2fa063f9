/*
 * Acts out an ad's life in timed tasks that share a few flags. A load ends by setting _isReady,
 * and a show uses that up. A show that can run raises displayed, revenuePaid, the reward if it was
 * earned, and hidden; one that cannot raises displayFailed alone. Events go through Raise, which
 * skips a handler that is not set.
 */
#include "platform/services/local_ads.h"

#include "platform/core/log.h"
#include "platform/services/reply.h"

namespace platform {

namespace {

constexpr Seconds INITIALIZE_TIME = 100ms;
constexpr Seconds LOAD_TIME = 500ms;
constexpr int ANSWER_FRAMES = 3;

void Raise(const std::function<void()>& event) {
    if (event) RunGuarded(event);
}

}  // namespace

LocalAdService* LocalAdService::Find() { return HasInstance() ? dynamic_cast<LocalAdService*>(&Instance()) : nullptr; }

void LocalAdService::Initialize() { RunInitialize(); }

void LocalAdService::LoadRewardedAd(const std::string&) {
    // A request during a load is dropped, so one loaded or loadFailed answers both.
    if (!_isLoading) RunLoad();
}

void LocalAdService::ShowRewardedAd(const std::string&) {
    const bool canShow = _isReady && !_isShowing && _behaviour != AdBehaviour::Fail &&
                         (_behaviour != AdBehaviour::Interactive || presenter);
    // Even a show that fails uses up the ad. canShow reads the flag, so it has to be worked out
    // first.
    _isReady = false;
    canShow ? RunShow() : RunFailedShow();
}

void LocalAdService::SetBehaviour(AdBehaviour behaviour) {
    _behaviour = behaviour;
    if (behaviour == AdBehaviour::None) _isReady = false;
}

Task<> LocalAdService::RunInitialize() {
    co_await UnscaledDelay(INITIALIZE_TIME);
    _isInitialized = true;
}

Task<> LocalAdService::RunLoad() {
    _isLoading = true;
    co_await UnscaledDelay(LOAD_TIME);
    _isLoading = false;
    // Judged when the wait ends, not when it starts: with Initialize and a load asked for in the
    // same frame, the first is done after 100 ms and the load succeeds at 500 ms.
    _isReady = _isInitialized && _behaviour != AdBehaviour::None;
    Raise(_isReady ? events.loaded : events.loadFailed);
}

Task<> LocalAdService::RunShow() {
    _isShowing = true;
    _isRewardRaised = false;
    ++_show;
    // The result is awaited only after displayed and revenuePaid, so a card that closes at once
    // still gets its events in order.
    Task<bool> isRewardEarned = Play();
    co_await NextFrame();
    Raise(events.displayed);
    Raise(events.revenuePaid);
    if (co_await isRewardEarned) RaiseReward();
    // Cleared before hidden, so that its handler can already show an ad loaded in the meantime.
    _isShowing = false;
    Raise(events.hidden);
}

Task<> LocalAdService::RunEarn(int show) {
    co_await NextFrame();
    // If the card of show 1 calls `earn` during show 2, 1 differs from 2 and nothing is raised.
    if (_isShowing && show == _show) RaiseReward();
}

// A reward is raised once a show, whether the card told it early or at its close.
void LocalAdService::RaiseReward() {
    if (!std::exchange(_isRewardRaised, true)) Raise(events.rewardReceived);
}

Task<> LocalAdService::RunFailedShow() {
    co_await Frames(ANSWER_FRAMES);
    Raise(events.displayFailed);
}

Task<bool> LocalAdService::Play() {
    if (_behaviour != AdBehaviour::Interactive) {
        // Read before the wait, so a SetBehaviour during it does not change this show.
        const bool isWatched = _behaviour == AdBehaviour::Watch;
        co_await Frames(ANSWER_FRAMES);
        co_return isWatched;
    }
    Reply reply;
    const auto earn = WhileAlive(this, [this, show = _show] { RunEarn(show); });
    // The answerer is passed on without keeping a copy here: a kept one would hold the use count
    // up, and a card dropped without closing would never end the wait below.
    RunGuarded([&] { presenter({WhileAlive(this, [this] { Raise(events.clicked); }), reply.MakeAnswerer(), earn}); });
    co_await Until([&reply] { return reply.HasCome(); });
    co_return reply.IsYes();
}

}  // namespace platform
