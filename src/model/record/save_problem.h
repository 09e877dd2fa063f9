#pragma once

#include "platform/storage/files.h"

namespace model {

// Why a save did not reach the disk, as far as the player is told.
enum class SAVE_PROBLEM { DISK_FULL, READ_ONLY, OTHER };

// From the system's answer: a full disk or quota, a folder that refuses writing, or anything else.
SAVE_PROBLEM SaveProblemOf(const platform::FileError& error);

}  // namespace model
