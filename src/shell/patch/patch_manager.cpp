#include "shell/patch/patch_manager.h"

#include "model/rules/purchases.h"
#include "model/tables/game_tables.h"
#include "model/tables/patch_copy.h"
#include "model/tables/table_file_reader.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/scene/stage.h"
#include "platform/services/purchases.h"
#include "platform/storage/preferences.h"
#include "shell/patch/firebase_manager.h"
#include "shell/scene_stack.h"

namespace shell {

namespace {

constexpr int MAX_RETRIES = 3;

// The switch comes first: should the game end between the two, the worst is a needless download.
void RecordPatch(bool isInUse, const std::string& version) {
    Preferences::Instance().SetInt(VersionManager::PATCH_SUCCESS_KEY, isInUse);
    Preferences::Instance().SetString(VersionManager::PATCH_VERSION_KEY, version);
    // A patch switched off is not worth bringing back into a folder made anew.
    if (!isInUse) PatchCopy::Instance().Drop();
}

// A battle is built from the tables that it started with, and some of its flows look rows up again as it runs.
bool IsOutOfBattle() { return !Stage::HasInstance() || !IsScene(GAME_SCENE); }

}  // namespace

PatchManager::PatchManager(VersionManager::DocumentCheck check) : _check(std::move(check)) {}

Task<> PatchManager::LoadTable() {
    co_await ReloadOrFallBack();
    FinishLoad();
    if (!_loadFailure) LogTablesInUse(VersionManager::LocalPatchVersion());
}

Task<bool> PatchManager::FallBackToBuiltIn(const std::string& reason) {
    if (!VersionManager::IsPatchInUse()) co_return false;
    LogError("Table patch {} is switched off: {}", VersionManager::LocalPatchVersion(), reason);
    RecordPatch(false, VersionManager::DEFAULT_VERSION);
    co_await LoadTable();
    co_return true;
}

Task<std::optional<TableLoadFailure>> PatchManager::TryReadTables(std::function<void()>& put) {
    TableLoadFailure failure{TableFileReader::PathOf(TABLE_DOCUMENT), "the file is missing"};
    try {
        const bool isPatch = VersionManager::IsPatchInUse();
        // The loader passes over a missing document and a malformed cell, either of which would leave a table empty.
        put = isPatch ? co_await ReadPatchTables() : co_await BuildAllTables();
        if (put) {
            _hasLoadedPatch = isPatch;
            co_return std::nullopt;
        }
    } catch (const std::exception& error) {
        failure.reason = error.what();
    }
    LogError("The tables did not load from {}: {}", failure.file.string(), failure.reason);
    TableFileReader::Instance().ClearCache();
    co_return failure;
}

// A downloaded document must load whole, and is read once, on a worker.
Task<std::function<void()>> PatchManager::ReadPatchTables() {
    const TableFileReader::Text stored = co_await TableFileReader::Instance().ReadData(TABLE_DOCUMENT);
    if (!stored) co_return nullptr;
    const std::string document = VersionManager::Decrypt(*stored);
    auto tables = std::make_shared<AllContents>();
    co_await RunOnWorker([&] { *tables = ReadAllTables(document); });
    // A game of another version may not have what a patch that it stored needs.
    if (_check) _check(*tables);
    PatchCopy::Instance().Take();
    co_return [tables] {
        GameTables::Instance().Swap(*tables);
        TableFileReader::Instance().ClearCache();
    };
}

void PatchManager::LogTablesInUse(const std::string& patchVersion) const {
    if (_hasLoadedPatch) return LogInfo("The tables in use are those of table patch {}", patchVersion);
    LogInfo("The tables in use are the built-in ones, version {}", VersionManager::DEFAULT_VERSION);
}

Task<bool> PatchManager::ReloadOrFallBack(std::optional<std::string> downloaded) {
    _isTableLoadDone = false;
    _loadFailure.reset();
    // A request that comes meanwhile waits for this load, the wait for the battle's end included.
    _isLoading = true;

    std::function<void()> put;
    std::optional<TableLoadFailure> failure = co_await TryReadTables(put);
    const bool hasLoaded = !failure;
    if (failure) {
        const bool wasPatch = VersionManager::IsPatchInUse();
        RecordPatch(false, VersionManager::DEFAULT_VERSION);
        if (wasPatch) failure = co_await TryReadTables(put);
    } else if (downloaded && *downloaded != VersionManager::LocalPatchVersion()) {
        // At once, beside what the disk now holds, so that a game closed or killed in a battle starts with it.
        RecordPatch(true, *downloaded);
    }
    if (!failure) co_await PutOutOfBattle(std::move(put));
    _isLoading = false;
    _loadFailure = std::move(failure);
    co_return hasLoaded;
}

// Checked at the moment of the swap, with nothing to wait for in between, so that no battle begins in the meantime.
Task<> PatchManager::PutOutOfBattle(std::function<void()> put) {
    _isAwaitingBattleEnd = !IsOutOfBattle();
    co_await Until(IsOutOfBattle);
    _isAwaitingBattleEnd = false;
    put();
}

bool PatchManager::IsSettled() const {
    const bool isUnderWay = _status == PATCH_STATUS::VERSION_CHECK_START ||
                            _status == PATCH_STATUS::PATCH_DOWNLOAD_START || _isAskingRemote;
    return !isUnderWay && (_isTableLoadDone || _isAwaitingBattleEnd);
}

void PatchManager::FinishLoad() {
    if (_loadFailure) return;
    if (std::exchange(_isNeedPatchAgain, false)) return StartPatch();
    _isTableLoadDone = true;
    CheckIAP();
}

void PatchManager::CheckIAP() {
    PurchaseService& store = PurchaseService::Instance();
    if (store.IsInitialized()) return;

    std::vector<Product> products;
    for (const RowPtr<StoreData>& row : StoreData::List()) {
        if (row->price_type != PRICE_TYPE::MONEY || (row->aos_sku.empty() && row->ios_sku.empty())) continue;
        products.push_back({.id = row->index,
                            .name = Utils::GetPackageId(row->index),
                            .kind = ProductKind::Consumable,
                            .androidStoreId = Replace(row->aos_sku, " ", ""),
                            .iosStoreId = Replace(row->ios_sku, " ", "")});
    }
    store.Initialize(std::move(products));
}

void PatchManager::StartPatch() {
    if (_status == PATCH_STATUS::VERSION_CHECK_START || _status == PATCH_STATUS::PATCH_DOWNLOAD_START || _isLoading ||
        _isAskingRemote) {
        _isNeedPatchAgain = true;
        return;
    }
    _tryCount = 0;
    _status = PATCH_STATUS::VERSION_CHECK_START;
    VersionManager::CheckVersion(FirebaseManager::Instance().GetPatchVersion(),
                                 [this](VersionCheckResult result) { OnVersion(std::move(result)); });
}

void PatchManager::OnVersion(VersionCheckResult result) {
    LogDebug("버전 체크 결과 Status : {0} Message :  {1}", EnumName(result.status), result.message);
    _patchResult = std::move(result);
    _tryCount = 0;
    _status = PATCH_STATUS::VERSION_CHECK_SUCCESS;
    _patchResult.status == Status::Patch ? StartPatchDownload() : LoadTable();
}

Task<> PatchManager::StartPatchDownload() {
    _status = PATCH_STATUS::PATCH_DOWNLOAD_START;
    co_await VersionManager::DownloadFromS3(
        _patchResult.message, [this](DownloadResult result) { OnDownloaded(std::move(result)); }, _check);
}

Task<> PatchManager::OnDownloaded(DownloadResult result) {
    if (!result.success) {
        co_await OnDownloadFailed(std::move(result));
        co_return;
    }
    // A version published during the download goes next, once the tables are read: the next poll may be a minute away.
    FirebaseManager::Instance().AskAgain();
    _status = PATCH_STATUS::PATCH_DOWNLOAD_SUCCESS;
    // Before the reload, whose frames a deleted data folder may fall into: a first patch is read only from the next
    // start, and it must find what the preferences are about to name.
    PatchCopy::Instance().Take();
    co_await ReloadOrFallBack(result.version);
    FinishLoad();
    if (!_loadFailure) LogTablesInUse(result.version);
}

Task<> PatchManager::OnDownloadFailed(DownloadResult result) {
    _status = PATCH_STATUS::PATCH_DOWNLOAD_FAIL;
    LogError("다운로드 실패(예외처리 필요)");
    LogError("실패 메세지 : {}", result.message);
    LogError("응답코드 : {}", result.responseCode);
    // The remote document may name another version by now: before a retry, it has its say.
    Task<> look = FirebaseManager::Instance().AskAgain();
    if (_tryCount < MAX_RETRIES) {
        _isAskingRemote = true;
        co_await look;
        _isAskingRemote = false;
    }
    // A version announced during the attempt goes first: the remote document may no longer name this one.
    if (std::exchange(_isNeedPatchAgain, false)) co_return StartPatch();
    if (_tryCount >= MAX_RETRIES) co_return;
    // Counted first, since an attempt may fail before it returns.
    ++_tryCount;
    StartPatchDownload();
}

}  // namespace shell
