#pragma once

#include "platform/storage/files.h"

namespace model {

// Why a save did not reach the disk, as far as the player is told: the disk is full; the folder refuses writing; the
// save that is there cannot be read back, which every save must do first; the disk refused for another reason; or the
// disk was never asked, since the game itself failed to write the record.
enum class SAVE_PROBLEM { DISK_FULL, READ_ONLY, UNREADABLE, OTHER, INTERNAL };

// From the system's answer, or from its absence.
SAVE_PROBLEM SaveProblemOf(const platform::FileError& error);

}  // namespace model
