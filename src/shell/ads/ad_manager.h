#pragma once

#include <functional>
#include <string>

#include "platform/core/singleton.h"
#include "shell/prelude.h"

namespace shell {

// The game's one way to rewarded ads. Its callbacks can outlive whoever asked: wrap them in WhileAlive.
class AdManager : public Singleton<AdManager> {
public:
    // Needs the UserManager, whose quest chain it tells whether an ad is ready.
    AdManager();

    void InitializeRewardedAds();
    void LoadAd();
    // Runs one of the two, now or when the load ends. A later pair replaces a pending one, unless it is empty.
    void TryLoadAd(std::function<void()> successAction = {}, std::function<void()> failedAction = {});
    // Always true once the ads have been removed.
    bool IsAdLoaded() const;
    // Calls back once when the ad closes: with true if the reward was earned, and with false also when no ad could be
    // shown. `earnedAction` runs once before it, as soon as the reward is earned, which may be while the ad still
    // shows: what the reward owes from then on belongs in the record, since the game may end under the ad.
    void ShowAd(std::string logValue, std::function<void(bool isRewardEarned)> rewardAction,
                std::function<void()> earnedAction = {});
    void GetReward(bool skip = false);

private:
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdDisplayedEvent() {}
    void OnRewardedAdClickedEvent() {}
    void OnRewardedAdRevenuePaidEvent() {}
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdReceivedRewardEvent();

    bool _isAdLoaded = false;
    bool _isRewardReceived = false;
    int _retryAttempt = 0;
    std::function<void()> _onAdLoadSuccessAction;
    std::function<void()> _onAdLoadFailAction;
    std::function<void(bool)> _onRewardedAction;
    std::function<void()> _onRewardEarnedAction;
    std::string _logValue;
};

}  // namespace shell
