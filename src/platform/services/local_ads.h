#pragma once

#include <functional>
#include <string>

#include "platform/core/enum_names.h"
#include "platform/core/task.h"
#include "platform/services/ads.h"

namespace platform {

// Interactive shows the presenter's card. The others answer unattended: the reward is earned, the ad is closed early,
// nothing loads, the display fails.
BOOST_DEFINE_ENUM_CLASS(AdBehaviour, Interactive, Watch, Skip, None, Fail)

// How a card reports what the player does. Safe to copy and to call at any time; only the first close counts. A card
// that has run its course tells `earn` at once, while it stays up: the reward is then the player's, however it closes.
struct AdShowing {
    std::function<void()> click;
    std::function<void(bool isRewardEarned)> close;
    std::function<void()> earn;
};

// A stand-in for an ad network, which needs no account and no connection.
class LocalAdService : public AdService, public TaskOwner, public Referable {
public:
    // Null unless the AdService in use is the local one.
    static LocalAdService* Find();

    void SetSdkKey(const std::string&) override {}
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }

    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string&) const override { return _isReady; }
    void ShowRewardedAd(const std::string& unitId) override;

    // None also drops a loaded ad.
    void SetBehaviour(AdBehaviour behaviour);

    // Shows the full-screen card. Without one, the display fails. A card that drops its AdShowing
    // without closing counts as closed early.
    std::function<void(AdShowing)> presenter;

private:
    Task<> RunInitialize();
    Task<> RunLoad();
    Task<> RunShow();
    Task<> RunFailedShow();
    // On the next frame, unless this show has raised it already or has ended.
    Task<> RunEarn(int show);
    void RaiseReward();
    // Gives whether the reward was earned.
    Task<bool> Play();

    AdBehaviour _behaviour = AdBehaviour::Interactive;
    bool _isInitialized = false;
    bool _isLoading = false;
    bool _isReady = false;
    bool _isShowing = false;
    // Counts the shows, so that a late word of a reward earned reaches only its own.
    int _show = 0;
    bool _isRewardRaised = false;
};

}  // namespace platform
