#pragma once

#include "play/driver.h"

namespace play {

// Plays lines of the playtest language (docs/testing.md). Throws Failure, which names the line and what was found.
void RunScript(Driver& driver, std::string_view script, const std::string& name = "script");

}  // namespace play
