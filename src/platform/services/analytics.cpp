/*
 * Turns an event into one line, its name and then a JSON object of its parameters, and tells the
 * observer after the line is appended.
 */
#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/storage/data_folder.h"

namespace platform {

LocalAnalytics::LocalAnalytics() : _file(DataFolder::Path() / "analytics.log") {}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    auto fields = nlohmann::ordered_json::object();
    for (const EventParameter& parameter : parameters) {
        // Each value keeps its type: 3 stays a number and "3" a string. A repeated name keeps its
        // last value.
        std::visit([&](const auto& value) { fields[parameter.name] = value; }, parameter.value);
    }
    _file.Append(name + ' ' + fields.dump());
    if (observer) observer(name, parameters);
}

}  // namespace platform
