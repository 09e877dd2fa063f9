#pragma once

#include "lobby/prelude.h"
#include "platform/core/terms.h"

// How the lobby words the player's current time line and its ages.
namespace lobby {

// By position in the time line; empty for an age without a name. Throws std::out_of_range.
std::string AgeName(int age);
std::string LastAgeName();

// {timeline}, counted from 1.
Placeholder TimeLineNumber();
std::string TimeLineTitle();
// The first two time lines keep their difficulty to themselves.
bool IsDifficultyShown();
// {value}
Placeholder TimeLineDifficulty();

}  // namespace lobby
