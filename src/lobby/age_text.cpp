/*
 * Words the age and time line texts afresh from the player's record on each call, so they follow a
 * change of time line.
 */
#include "lobby/age_text.h"

#include "model/record/user_manager.h"
#include "model/rules/scaling.h"
#include "platform/core/number_format.h"

namespace lobby {

std::string AgeName(int age) {
    // An empty time line makes LastAgeName ask for -1, which at() refuses with an exception.
    const RowPtr<AgeData> row = UserManager::Instance().GetAgeListFromTimeLine().at(age);
    const std::string* name = row ? Terms::Instance().Find("Name/an_" + std::to_string(row->index)) : nullptr;
    return name ? *name : std::string();
}

std::string LastAgeName() {
    return AgeName(static_cast<int>(UserManager::Instance().GetAgeListFromTimeLine().size()) - 1);
}

Placeholder TimeLineNumber() { return {"timeline", std::to_string(User().GetTimeLine() + 1)}; }

std::string TimeLineTitle() { return Localize("MainScene/al_1", {TimeLineNumber()}); }

// The record counts from 0, so 2 is the time line shown as 3.
bool IsDifficultyShown() { return User().GetTimeLine() >= 2; }

Placeholder TimeLineDifficulty() {
    return {"value", FormatTrimmed(AsWritten(Utils::GetTimeLineDifficulty(User().GetTimeLine())), 1)};
}

}  // namespace lobby
