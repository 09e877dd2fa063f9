#pragma once

#include <functional>
#include <string>

#include "platform/core/singleton.h"

namespace platform {

// Raised on the main thread, never from within the call that caused them. Any may be left unset.
struct RewardedAdEvents {
    std::function<void()> loaded;
    std::function<void()> loadFailed;
    std::function<void()> displayed;
    std::function<void()> clicked;
    std::function<void()> revenuePaid;
    // The ad has closed. If the reward was earned, rewardReceived came first.
    std::function<void()> hidden;
    std::function<void()> displayFailed;
    // Once a show, as soon as the reward is earned, which may be while the ad still shows.
    std::function<void()> rewardReceived;
};

// Rewarded ads. A load ends in `loaded` or `loadFailed` (overlapping ones share an answer), and a show in `hidden` or
// `displayFailed`.
class AdService : public Singleton<AdService> {
public:
    virtual ~AdService() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Completes some time later.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    RewardedAdEvents events;
};

}  // namespace platform
