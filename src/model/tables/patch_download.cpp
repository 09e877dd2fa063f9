// The download half of version_manager.h.

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "model/tables/game_tables.h"
#include "model/tables/version_manager.h"
#include "platform/core/strings.h"
#include "platform/services/web.h"
#include "platform/storage/base64.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace model::VersionManager {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* LIST_FILE = "meta.bin";
// With the bound on each response, this bounds what a server can put on the disk.
constexpr size_t MAX_DOCUMENTS = 32;
// The longest list that can pass holds 32 names of 100 characters, 4.3 kB in Base64; this leaves room for line breaks.
constexpr size_t MAX_LIST_BYTES = 8 << 10;
// The list comes before the document, and a newer version waits for both. 30 s bring a list of the largest size taken
// over a line of 300 bytes a second, slow as that is; and a list never needs more time than the document is given.
constexpr Seconds LIST_SECONDS = 30s;

// One attempt at a version. It gathers the files in a folder of its own, which goes with it.
class Download {
public:
    Download(std::string version, DocumentCheck check) : _version(std::move(version)), _check(std::move(check)) {}
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    ~Download() {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    Task<DownloadResult> Run() {
        try {
            const std::vector<std::string> addresses = co_await Gather();
            ReplaceFolder(PatchDataPath(), _folder);
            co_return {_version, true, fmt::format("다운로드 완료 => {}", fmt::join(addresses, ",")), 200};
        } catch (const std::exception& error) {
            co_return {_version, false, error.what(), _responseCode};
        }
    }

private:
    // Gives the documents' addresses.
    Task<std::vector<std::string>> Gather() {
        if (!IsPlainFileName(_version)) throw std::runtime_error("the version is no plain file name");
        // A run that was killed may have left some of another version.
        fs::remove_all(_folder);

        const std::string list = co_await Fetch(LIST_FILE, ListTimeout(), MAX_LIST_BYTES);
        ParseDocumentList(list);
        // The table document is the only one that the game reads, and so the only one that is checked and kept.
        const std::string file = std::string(TABLE_DOCUMENT) + ".json";
        const std::string document = co_await Fetch(file, DocumentTimeout());
        // Read once, away from the frames; only the check of what the game has runs on the main thread.
        AllContents tables;
        co_await RunOnWorker([&] { tables = ReadAllTables(document); });
        if (_check) _check(tables);
        co_await RunOnWorker([&] {
            WriteFileAtomically(_folder / file, Encrypt(document));
            WriteFileAtomically(_folder / LIST_FILE, list);
        });
        co_return std::vector{AddressOf(file)};
    }

    Task<std::string> Fetch(std::string file, Seconds timeout, size_t maxBytes = WebRequest().maxBytes) {
        WebResponse response = co_await WebGet({.url = AddressOf(file), .timeout = timeout, .maxBytes = maxBytes});
        _responseCode = response.responseCode;
        if (!response.success) throw std::runtime_error(response.error);
        co_return std::move(response.body);
    }

    // A document is far larger than the list: a line that gives up only when silent could hold a patch for good.
    static Seconds DocumentTimeout() { return Seconds(Settings::Instance().patchDocumentSeconds); }
    static Seconds ListTimeout() { return std::min(LIST_SECONDS, DocumentTimeout()); }

    std::string AddressOf(const std::string& file) const {
        const std::string& base = Settings::Instance().CDN_URL;
        return fmt::format("{}{}{}/{}", base, base.ends_with('/') ? "" : "/", _version, file);
    }

    std::string _version;
    DocumentCheck _check;
    fs::path _folder = VersionPath() / "incoming";
    int64_t _responseCode = 0;
};

}  // namespace

std::vector<std::string> ParseDocumentList(const std::string& list) {
    const std::optional<std::string> text = Base64Utils::TryDecode(list);
    if (!text) throw std::runtime_error("the document list is not Base64");

    const std::vector<std::string_view> names = Split(*text, ',');
    if (names.size() > MAX_DOCUMENTS) throw std::runtime_error("the document list is too long");
    if (!std::ranges::all_of(names, IsPlainFileName))
        throw std::runtime_error("a document's name is no plain file name");
    if (std::ranges::count(names, TABLE_DOCUMENT) == 0) throw std::runtime_error("the list lacks the table document");
    return {names.begin(), names.end()};
}

Task<> DownloadFromS3(std::string version, std::function<void(DownloadResult)> callback, DocumentCheck check) {
    // The download's folder is gone before the callback, which may start another.
    DownloadResult result = co_await Download(std::move(version), std::move(check)).Run();
    if (callback) callback(std::move(result));
}

}  // namespace model::VersionManager
