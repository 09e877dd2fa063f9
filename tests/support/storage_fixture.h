#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/storage/asset_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/core_fixture.h"
#include "support/temp_folder.h"

// An empty data folder, and assets that hold only the settings, which a test may change.
class StorageFixture : public CoreFixture {
protected:
    static constexpr const char* PASSWORD = "0123456789abcdefghijklmnopqrstuvwxyz012";

    static std::filesystem::path MakeAssets(const std::filesystem::path& folder) {
        WriteFileAtomically(folder / "settings.json",
                            fmt::format(R"({{"ES3_ENCRYPT_KEY": "{}", "DataPath": "tables"}})", PASSWORD));
        return folder;
    }

    TempFolder temp;
    AssetFolder assetFolder{MakeAssets(temp.Path() / "assets")};
    DataFolder dataFolder{temp.Path() / "data"};
    Settings settings;
    // Emplacing it again reads the file, as the next start would.
    std::optional<Preferences> preferences{std::in_place};
};

// The message of what the step throws; empty if it throws nothing.
template <class Step>
std::string ErrorOf(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// Another copy of the game that holds the folder by its lock file alone, as one in another network namespace does,
// which the lock on the folder's name can't reach; or an older build. It makes the folder if need be, and lets go
// when the last pointer goes.
inline std::shared_ptr<void> TakeAsACopyWithTheFolderLockOnly(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const int lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("the folder's lock is held already");
    return {nullptr, [lock](void*) { close(lock); }};
}
