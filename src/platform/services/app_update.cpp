/*
 * Answers update requests without doing any work: the coroutines log a line and finish without
 * awaiting anything. GetUpdateInfo gives NotAvailable, since an empty result would mean a failed
 * request.
 */
#include "platform/services/app_update.h"

#include "platform/core/log.h"

namespace platform {

Task<std::optional<UpdateAvailability>> LocalAppUpdateService::GetUpdateInfo() {
    LogDebug("App update: a stand-in; there is never an update");
    co_return UpdateAvailability::NotAvailable;
}

Task<> LocalAppUpdateService::StartFlexibleUpdate(bool) {
    LogDebug("App update: a stand-in; there is nothing to download");
    co_return;
}

void LocalAppUpdateService::CompleteUpdate() { LogDebug("App update: a stand-in; there is nothing to install"); }

}  // namespace platform
