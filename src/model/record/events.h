#pragma once

#include <string>

#include "model/prelude.h"
#include "platform/services/analytics.h"

namespace model::Utils {

inline const EventParameter NO_PARAMETER{"", std::string()};

// Logs an event with the player's progress; with onlyOnce, at most once for each installation. It never throws.
void SendEvent(const std::string& key, const EventParameter& parameter = NO_PARAMETER, bool onlyOnce = false);

// Sends `key` + "_first" once for each installation, and then `key`.
inline void SendEventWithFirst(const std::string& key, const EventParameter& parameter = NO_PARAMETER) {
    SendEvent(key + "_first", parameter, true);
    SendEvent(key, parameter);
}

}  // namespace model::Utils
