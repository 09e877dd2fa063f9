#include "model/record/save_problem.h"

#include <cerrno>

#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file.h"

namespace model {

SAVE_PROBLEM SaveProblemOf(const platform::FileError& error) {
    // A file that is there but cannot be read is no sign of the folder's rights, whatever the system answered.
    if (UnreadableSaveOf(error)) return SAVE_PROBLEM::UNREADABLE;
    if (error.Action() == platform::FileAction::Read && error.Path() == platform::Preferences::GamePath()) {
        return SAVE_PROBLEM::PREFERENCES_UNREADABLE;
    }
    // The folder was deleted, and another copy made it anew first.
    if (platform::IsHeldByAnotherCopy(error)) return SAVE_PROBLEM::IN_USE;
    if (!error.Code()) return SAVE_PROBLEM::INTERNAL;
    if (error.Code().category() != std::generic_category()) return SAVE_PROBLEM::OTHER;
    switch (error.Code().value()) {
        case ENOSPC:
        case EDQUOT: return SAVE_PROBLEM::DISK_FULL;
        case EROFS:
        case EACCES:
        case EPERM: return SAVE_PROBLEM::READ_ONLY;
        default: return SAVE_PROBLEM::OTHER;
    }
}

std::optional<UNREADABLE_SAVE> UnreadableSaveOf(const platform::FileError& error) {
    if (error.Action() != platform::FileAction::Read || error.Path() != platform::SaveFile::GamePath()) {
        return std::nullopt;
    }
    return error.Code() ? UNREADABLE_SAVE::REFUSED : UNREADABLE_SAVE::DAMAGED;
}

}  // namespace model
