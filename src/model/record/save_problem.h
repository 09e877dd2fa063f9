#pragma once

#include <optional>

#include "platform/storage/files.h"

namespace model {

// Why a save did not reach the disk, as far as the player is told: the disk is full; the folder refuses writing;
// another copy of the game has taken the folder; the save that is there cannot be read back, which every save must do
// first; the preferences that are there cannot be read, and are kept rather than written over; the disk refused for
// another reason; or the disk was never asked, since the game itself failed to write the record.
enum class SAVE_PROBLEM { DISK_FULL, READ_ONLY, IN_USE, UNREADABLE, PREFERENCES_UNREADABLE, OTHER, INTERNAL };

// From the system's answer, or from its absence.
SAVE_PROBLEM SaveProblemOf(const platform::FileError& error);

// Why the game's save file, which is there, could not be read: what it holds, or what it is, is no save that the game
// could have written (damaged, written under another password, not a regular file, too large); or the system refused
// to hand it over (no right to read it, a failing disk), so that it may well be whole.
enum class UNREADABLE_SAVE { DAMAGED, REFUSED };

// Empty for any other error: one of another file, or of writing. Loading and saving both read the save first, so this
// one rule serves both. Needs the DataFolder.
std::optional<UNREADABLE_SAVE> UnreadableSaveOf(const platform::FileError& error);

}  // namespace model
