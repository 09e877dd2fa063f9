#pragma once

#include <functional>

#include "platform/core/singleton.h"

namespace platform {

class SocialService : public Singleton<SocialService> {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    // `onDone` runs whether or not it worked. `onHideApp` hears when the service covers or uncovers the game.
    virtual void Initialize(std::function<void()> onDone, std::function<void(bool isShown)> onHideApp) = 0;
    virtual void ActivateApp() = 0;
};

// Only writes to the debug log.
class LocalSocialService : public SocialService {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onDone, std::function<void(bool isShown)> onHideApp) override;
    void ActivateApp() override;

private:
    bool _isInitialized = false;
};

}  // namespace platform
