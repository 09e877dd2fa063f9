/*
 * Tracks one rewarded ad at a time, from loading through showing to the reward.
 * InitializeRewardedAds routes the ad service's events here; load events settle the pair of
 * callbacks held by TryLoadAd, and show events settle the pair held by ShowAd. Callbacks are taken
 * out of their fields before they run, so each runs once. Players whose ads are removed skip the
 * service and get the reward at once.
 */
#include "shell/ads/ad_manager.h"

#include "model/record/events.h"
#include "model/record/user_manager.h"
#include "platform/core/log.h"
#include "platform/core/terms.h"
#include "platform/services/ads.h"
#include "platform/storage/settings.h"
#include "shell/etc_manager.h"

namespace shell {
namespace {

// Clears the callback before it runs, so that it may ask again.
template <class Callback, class... Arguments>
void RunOnce(Callback& pending, Arguments... arguments) {
    if (const Callback callback = std::exchange(pending, nullptr)) RunGuarded([&] { callback(arguments...); });
}

bool AreAdsRemoved() { return UserManager::Instance().HasUserData() && User().IsAdRemoved(); }

const std::string& UnitId() { return Settings::Instance().MAX_SDK_UNIT_ID; }

}  // namespace

AdManager::AdManager() {
    // HasInstance comes first, so the hook answers false when there is no manager.
    UserManager::Instance().IsAdLoaded = [] { return HasInstance() && Instance().IsAdLoaded(); };
}

void AdManager::InitializeRewardedAds() {
    AdService::Instance().events = {
        .loaded = [this] { OnRewardedAdLoadedEvent(); },
        .loadFailed = [this] { OnRewardedAdLoadFailedEvent(); },
        .displayed = [this] { OnRewardedAdDisplayedEvent(); },
        .clicked = [this] { OnRewardedAdClickedEvent(); },
        .revenuePaid = [this] { OnRewardedAdRevenuePaidEvent(); },
        .hidden = [this] { OnRewardedAdHiddenEvent(); },
        .displayFailed = [this] { OnRewardedAdFailedToDisplayEvent(); },
        .rewardReceived = [this] { OnRewardedAdReceivedRewardEvent(); },
    };
}

void AdManager::LoadAd() {
    // Reset even when the service is not initialised, so an old ad no longer counts as loaded.
    _isAdLoaded = false;
    if (AdService::Instance().IsInitialized()) AdService::Instance().LoadRewardedAd(UnitId());
}

void AdManager::TryLoadAd(std::function<void()> successAction, std::function<void()> failedAction) {
    if (IsAdLoaded()) return RunOnce(successAction);
    if (!AdService::Instance().IsInitialized()) return RunOnce(failedAction);
    if (successAction || failedAction) {
        _onAdLoadSuccessAction = std::move(successAction);
        _onAdLoadFailAction = std::move(failedAction);
    }
    LoadAd();
}

bool AdManager::IsAdLoaded() const { return _isAdLoaded || AreAdsRemoved(); }

void AdManager::ShowAd(std::string logValue, std::function<void(bool)> rewardAction,
                       std::function<void()> earnedAction) {
    _retryAttempt = 0;
    // A refusal leaves alone the callbacks of an ad that is still showing.
    if (!AreAdsRemoved() && !AdService::Instance().IsRewardedAdReady(UnitId())) {
        LoadAd();
        EtcManager::Instance().ShowAlertDialog(Localize("Common/no_ads_left"), true);
        return RunOnce(rewardAction, false);
    }
    _logValue = std::move(logValue);
    _onRewardedAction = std::move(rewardAction);
    _onRewardEarnedAction = std::move(earnedAction);
    _isRewardReceived = AreAdsRemoved();
    // With ads removed, both callbacks run before ShowAd returns: the earned one, then the reward
    // one with true.
    _isRewardReceived ? GetReward() : AdService::Instance().ShowRewardedAd(UnitId());
}

void AdManager::GetReward(bool /*skip*/) {
    User().GetQuest().CheckCount(QUEST_TYPE::WATCH_AD);
    Utils::SendEvent("ad_watch", {"type", _logValue});
    // After a shown ad this does nothing, since the reward event has already run and cleared the
    // callback.
    RunOnce(_onRewardEarnedAction);
    RunOnce(_onRewardedAction, true);
}

void AdManager::OnRewardedAdReceivedRewardEvent() {
    _isRewardReceived = true;
    RunOnce(_onRewardEarnedAction);
}

void AdManager::OnRewardedAdLoadedEvent() {
    _isAdLoaded = true;
    RunOnce(_onAdLoadSuccessAction);
    _retryAttempt = 0;
}

void AdManager::OnRewardedAdLoadFailedEvent() {
    // The first failure loads again without telling the caller. A second one finds the count at 1,
    // runs the fail callback and sets it back to 0.
    if (_retryAttempt <= 0) {
        _retryAttempt = 1;
        return LoadAd();
    }
    RunOnce(_onAdLoadFailAction);
    _retryAttempt = 0;
}

void AdManager::OnRewardedAdHiddenEvent() {
    // Only a reward event that came before the ad closed counts here; closing early drops the
    // earned callback and reports false.
    if (_isRewardReceived) {
        GetReward();
    } else {
        _onRewardEarnedAction = nullptr;
        RunOnce(_onRewardedAction, false);
    }
    // Asks for the next ad last, once this one's callbacks have run.
    LoadAd();
}

void AdManager::OnRewardedAdFailedToDisplayEvent() {
    _onRewardEarnedAction = nullptr;
    RunOnce(_onRewardedAction, false);
    LoadAd();
}

}  // namespace shell
