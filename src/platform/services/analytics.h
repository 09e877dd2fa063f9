#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/services/line_file.h"

namespace platform {

struct EventParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    bool operator==(const EventParameter&) const = default;
};

class Analytics : public Singleton<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

// Writes events to analytics.log in the data folder. Nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    LocalAnalytics();

    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    // Hears every event, if set.
    std::function<void(const std::string& name, const std::vector<EventParameter>& parameters)> observer;

private:
    LineFile _file;
};

}  // namespace platform
