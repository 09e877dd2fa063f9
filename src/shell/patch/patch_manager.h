#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/tables/version_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/singleton.h"
#include "platform/core/task.h"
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
    // Ends with IsTableLoadDone() or with a LoadFailure(). A stored patch that does not load is switched off, and the
    // built-in document is loaded in its place.
    Task<> LoadTable();
    // Moves to the version that the FirebaseManager names, after any download or load that is running.
    void StartPatch();
    // Offers the store table's paid products to the purchase service, unless that has started already.
    void CheckIAP();

    bool IsTableLoadDone() const { return _isTableLoadDone; }
    // Set when not even the built-in document loaded.
    const std::optional<TableLoadFailure>& LoadFailure() const { return _loadFailure; }
    PATCH_STATUS PatchStatus() const { return _status; }

private:
    // Gives false if it had to fall back.
    Task<bool> ReloadOrFallBack();
    void FinishLoad();

    void OnVersion(VersionCheckResult result);
    Task<> StartPatchDownload();
    Task<> OnDownloaded(DownloadResult result);
    void OnDownloadFailed(const DownloadResult& result);

    PATCH_STATUS _status = PATCH_STATUS::WAIT;
    VersionCheckResult _patchResult;
    // The retries made in this patch.
    int _tryCount = 0;
    bool _isTableLoadDone = false;
    bool _isNeedPatchAgain = false;
    bool _isLoading = false;
    std::optional<TableLoadFailure> _loadFailure;
};

}  // namespace shell
