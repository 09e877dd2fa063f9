#pragma once

#include <string>

#include "platform/core/clock.h"
#include "platform/core/singleton.h"
#include "platform/services/line_file.h"

namespace platform {

struct Notification {
    std::string title;
    std::string text;
    Seconds delay{};
    std::string smallIcon;
    std::string largeIcon;
    std::string customData;
};

// Reminders that the system shows while the game is away.
class Notifications : public Singleton<Notifications> {
public:
    virtual ~Notifications() = default;

    virtual void Initialize() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

// Shows nothing: it writes what it is asked to notifications.log in the data folder.
class LocalNotifications : public Notifications {
public:
    LocalNotifications();

    void Initialize() override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

private:
    LineFile _file;
};

}  // namespace platform
