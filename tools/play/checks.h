#pragma once

#include "play/driver.h"

namespace play {

// Empty when the check holds; otherwise what was found instead. Throws Failure for a check that is written wrongly.
std::optional<std::string> Mismatch(Driver& driver, std::string_view check);

// The class of the top dialog, or "none".
std::string TopDialogClass();

// Takes the first word off a line.
std::string TakeWord(std::string_view& line);

}  // namespace play
