/*
 * Fetches the stored text of a table document by name and caches the answer. ReadData picks the
 * patch or the assets by VersionManager::IsPatchInUse and undoes Base64 if the settings ask for
 * it. The cache goes by name alone, so after the patch is switched on or off, names already read
 * keep their old answer until ClearCache. A missing patch document throws and is not cached, while
 * a missing asset is cached as empty.
 */
#include "model/tables/table_file_reader.h"

#include "model/tables/version_manager.h"
#include "platform/core/strings.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/base64.h"
#include "platform/storage/settings.h"

namespace model {

using namespace platform;

namespace {

std::filesystem::path DownloadedPath(const std::string& fileName) {
    return VersionManager::PatchDataPath() / (fileName + ".json");
}

// DataPath may be written from further out: the assets begin after its "Resources" folder, if it has one.
std::filesystem::path BuiltInPath(const std::string& fileName) {
    constexpr std::string_view ROOT = "/Resources/";
    // The slash in front lets a DataPath that itself begins with "Resources/" match too.
    // "Assets\Resources\Data" with "Unit" becomes "/Assets/Resources/Data/Unit", is cut to
    // "Data/Unit" and ends as "Data/Unit.json" in the asset folder.
    std::string path = "/" + Replace(Settings::Instance().DataPath + "/" + fileName, "\\", "/");
    if (const size_t root = path.find(ROOT); root != std::string::npos) path.erase(0, root + ROOT.size());
    // Without a cut the path still starts with a slash, and joining an absolute path would discard
    // the asset folder; hence relative_path.
    return AssetFolder::Path() / std::filesystem::path(Replace(path, "Resources/", "") + ".json").relative_path();
}

}  // namespace

DataFileNotFoundException::DataFileNotFoundException(std::filesystem::path path)
    : FileError(std::move(path), "해당 경로에 데이터가 없습니다. 서버에서 받지 못했을 수 있습니다.") {}

// The name is taken by value, so the coroutine still owns it after a wait.
Task<TableFileReader::Text> TableFileReader::ReadData(std::string fileName) {
    const Settings& settings = Settings::Instance();
    if (_cache.contains(fileName)) co_return _cache.at(fileName);

    const std::filesystem::path path = PathOf(fileName);
    Text text =
        VersionManager::IsPatchInUse() ? co_await LoadAssetFromDownloadedPath(fileName) : RuntimeAssetLoad(fileName);
    if (text && settings.base64) {
        text = Base64Utils::TryDecode(*text);
        if (!text) throw FileError(path, "is not Base64");
    }
    co_return _cache[fileName] = std::move(text);
}

std::filesystem::path TableFileReader::PathOf(const std::string& fileName) {
    return VersionManager::IsPatchInUse() ? DownloadedPath(fileName) : BuiltInPath(fileName);
}

Task<TableFileReader::Text> TableFileReader::LoadAssetFromDownloadedPath(std::string fileName) {
    const std::filesystem::path path = DownloadedPath(fileName);
    Text text;
    co_await RunOnWorker([&] { text = ReadFileIfPresent(path); });
    if (!text) throw DataFileNotFoundException(path);
    co_return text;
}

TableFileReader::Text TableFileReader::RuntimeAssetLoad(const std::string& fileName) {
    return ReadFileIfPresent(BuiltInPath(fileName));
}

}  // namespace model
