/*
 * Initialization succeeds at once, with onDone called before Initialize returns; the second
 * callback is dropped unused.
 */
#include "platform/services/social.h"

#include "platform/core/log.h"

namespace platform {

void LocalSocialService::Initialize(std::function<void()> onDone, std::function<void(bool)>) {
    // Set first, since onDone may already ask IsInitialized.
    _isInitialized = true;
    if (onDone) onDone();
}

void LocalSocialService::ActivateApp() { LogDebug("Social service: a stand-in; nothing is sent"); }

}  // namespace platform
