#include "model/record/save_problem.h"

#include <cerrno>

namespace model {

SAVE_PROBLEM SaveProblemOf(const platform::FileError& error) {
    // A file that is there but cannot be read is no sign of the folder's rights, whatever the system answered.
    if (error.Action() == platform::FileAction::Read) return SAVE_PROBLEM::UNREADABLE;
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

}  // namespace model
