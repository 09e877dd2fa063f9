/*
 * Fulfils the attribution interface with one line in the debug log.
 */
#include "platform/services/attribution.h"

#include "platform/core/log.h"

namespace platform {

void LocalAttributionService::Start() { LogDebug("Attribution: a stand-in; nothing is sent"); }

}  // namespace platform
