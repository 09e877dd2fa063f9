#pragma once

#include "platform/services/analytics.h"
#include "platform/services/app_update.h"
#include "platform/services/attribution.h"
#include "platform/services/link_opener.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_purchases.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_document.h"
#include "platform/services/social.h"

namespace platform {

// One of every outside service, none of which needs an account. Make it after the DataFolder and the Settings.
struct LocalServices {
    LocalAdService ads;
    LocalPurchaseService purchases;
    LocalAnalytics analytics;
    LocalNotifications notifications;
    LocalSocialService social;
    LocalAttributionService attribution;
    LocalAppUpdateService appUpdate;
    PolledRemoteDocument remoteDocument;
    SystemLinkOpener links;
};

}  // namespace platform
