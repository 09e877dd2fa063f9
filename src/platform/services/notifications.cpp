/*
 * Turns each request into one journal line: "schedule" with a JSON object, or "cancel all".
 */
#include "platform/services/notifications.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

LocalNotifications::LocalNotifications() : _file(DataFolder::Path() / "notifications.log") {}

void LocalNotifications::Initialize() { LogDebug("Notifications: a stand-in that only writes notifications.log"); }

void LocalNotifications::Schedule(const Notification& notification) {
    // The ordered kind keeps the fields as listed here, where plain json would sort them by name.
    // The delay becomes whole seconds: 89.5 is written as 90.
    const nlohmann::ordered_json fields = {
        {"title", notification.title},
        {"text", notification.text},
        {"delaySeconds", std::llround(notification.delay.count())},
        {"smallIcon", notification.smallIcon},
        {"largeIcon", notification.largeIcon},
        {"customData", notification.customData},
    };
    // Without an indent, dump gives a single line and escapes line breaks within the texts.
    _file.Append("schedule " + fields.dump());
}

void LocalNotifications::CancelAll() { _file.Append("cancel all"); }

}  // namespace platform
