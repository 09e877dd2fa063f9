#pragma once

#include <optional>

#include "platform/core/singleton.h"
#include "platform/core/task.h"

namespace platform {

enum class UpdateAvailability { Unknown, NotAvailable, Available };

// Updates of the game itself, from the store that it came from.
class AppUpdateService : public Singleton<AppUpdateService> {
public:
    virtual ~AppUpdateService() = default;

    // Empty when the request failed.
    virtual Task<std::optional<UpdateAvailability>> GetUpdateInfo() = 0;
    // Downloads the update while the game plays on.
    virtual Task<> StartFlexibleUpdate(bool allowAssetPackDeletion) = 0;
    virtual void CompleteUpdate() = 0;
};

// Never has an update; only writes to the debug log.
class LocalAppUpdateService : public AppUpdateService {
public:
    Task<std::optional<UpdateAvailability>> GetUpdateInfo() override;
    Task<> StartFlexibleUpdate(bool allowAssetPackDeletion) override;
    void CompleteUpdate() override;
};

}  // namespace platform
