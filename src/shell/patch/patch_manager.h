#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/tables/version_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/singleton.h"
#include "platform/core/task.h"
#include "shell/patch/table_check.h"
#include "shell/prelude.h"

namespace shell {

BOOST_DEFINE_ENUM_CLASS(PATCH_STATUS, WAIT, VERSION_CHECK_START, VERSION_CHECK_SUCCESS, VERSION_CHECK_FAIL,
                        PATCH_DOWNLOAD_START, PATCH_DOWNLOAD_SUCCESS, PATCH_DOWNLOAD_FAIL)

struct TableLoadFailure {
    std::filesystem::path file;
    std::string reason;
};

// Runs every full load of the tables, and patches them when the remote document names a new version.
// Owned by the app; needs the TableFileReader and the PurchaseService.
class PatchManager : public Singleton<PatchManager>, public TaskOwner {
public:
    // `check` passes the tables of a downloaded document, or throws to refuse them, on the main thread: at its
    // download, and at each load while it is in use.
    explicit PatchManager(VersionManager::DocumentCheck check = CheckPlayableTables);

    // Ends with IsTableLoadDone() or with a LoadFailure(). A stored patch that does not load is switched off, and the
    // built-in document is loaded in its place.
    Task<> LoadTable();
    // For a failure that came of the tables in use, after they loaded: switches a downloaded patch off and loads the
    // built-in tables, ending as LoadTable does. Gives false, and does nothing, when no patch is in use.
    Task<bool> FallBackToBuiltIn(const std::string& reason);
    // Moves to the version that the FirebaseManager names, after any download or load that is running. The tables
    // that it brings take their place once the player is out of any battle.
    void StartPatch();
    // Offers the store table's paid products to the purchase service, unless that has started already.
    void CheckIAP();

    bool IsTableLoadDone() const { return _isTableLoadDone; }
    // Set when not even the built-in document loaded.
    const std::optional<TableLoadFailure>& LoadFailure() const { return _loadFailure; }
    PATCH_STATUS PatchStatus() const { return _status; }
    // Nothing is under way but, at most, the swap of tables that were read, which waits for the battle's end.
    bool IsSettled() const;

private:
    // Reads the tables that the preferences name, and puts them in play once the player is out of any battle. After
    // the download of a version, records it as soon as its tables have been read. Gives false if it had to fall back.
    Task<bool> ReloadOrFallBack(std::optional<std::string> downloaded = std::nullopt);
    // Gives, in `put`, what puts the tables that it read in play.
    Task<std::optional<TableLoadFailure>> TryReadTables(std::function<void()>& put);
    Task<std::function<void()>> ReadPatchTables();
    Task<> PutOutOfBattle(std::function<void()> put);
    void FinishLoad();
    // The version whose tables were loaded last.
    void LogTablesInUse(const std::string& patchVersion) const;

    void OnVersion(VersionCheckResult result);
    Task<> StartPatchDownload();
    Task<> OnDownloaded(DownloadResult result);
    Task<> OnDownloadFailed(DownloadResult result);

    PATCH_STATUS _status = PATCH_STATUS::WAIT;
    VersionCheckResult _patchResult;
    // The retries made in this patch.
    int _tryCount = 0;
    bool _isTableLoadDone = false;
    bool _isNeedPatchAgain = false;
    bool _isLoading = false;
    bool _isAwaitingBattleEnd = false;
    // After a failed attempt, before a retry: a look at the remote document, for a version published meanwhile.
    bool _isAskingRemote = false;
    // Whether the last load read the downloaded patch.
    bool _hasLoadedPatch = false;
    std::optional<TableLoadFailure> _loadFailure;
    VersionManager::DocumentCheck _check;
};

}  // namespace shell
