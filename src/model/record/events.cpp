/*
 * Logs analytics events, adding the player's progress and currencies to each so that callers pass
 * only their own parameter.
 */
#include "model/record/events.h"

#include "model/record/user_manager.h"
#include "model/text/alphabetic_notation.h"
#include "platform/storage/preferences.h"

namespace model::Utils {

void SendEvent(const std::string& key, const EventParameter& parameter, bool onlyOnce) try {
    if (onlyOnce) {
        if (Preferences::Instance().HasKey(key)) return;
        // The mark is set before the event is logged, so a failure after it is not tried again.
        Preferences::Instance().SetInt(key, 1);
    }
    const UserData& user = User();
    // Time line and ages count from 0 in the record and from 1 here; enemy_max_age is already a
    // count.
    const std::vector<EventParameter> parameters{
        {"timeline", std::to_string(user.GetTimeLine() + 1)},
        {"my_age", std::to_string(user.GetMyAge() + 1)},
        {"enemy_age", std::to_string(user.GetEnemyAge() + 1)},
        {"enemy_max_age", std::to_string(user.GetMaxEnemyAge())},
        {"gem", user.GetGem()},
        {"coin", ToAlphabet(user.GetCoin())},
        parameter,
    };
    Analytics::Instance().LogEvent(key, parameters);
} catch (...) {  // NOLINT(bugprone-empty-catch)
    // A lost event must never cost the player anything.
}

}  // namespace model::Utils
