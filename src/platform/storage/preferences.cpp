/*
 * Keeps a map of integers and strings in memory and mirrors it to a JSON file. The constructor
 * loads the map, getters read only memory, and each change rewrites the whole file. A refusal by
 * the system to read the file is remembered, and while it stands every store first tries to read
 * and merge the file before writing.
 */
#include "platform/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace platform {

using nlohmann::json;

namespace {

// The system would not hand the file over, which says nothing of what it holds; as opposed to its being no preferences
// of the game's: damaged, no regular file, or larger than any.
const FileError* RefusalIn(const std::exception& error) {
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    // The pointer leads into the caught exception, so callers copy the error before their catch
    // block ends.
    return fileError && fileError->Code() ? fileError : nullptr;
}

}  // namespace

Preferences::Preferences() : _path(GamePath()) {
    try {
        _values = Read(_path);
    } catch (const std::exception& error) {
        if (const FileError* refusal = RefusalIn(error)) {
            // Only the refusal is set here; GetStoreFailure stays empty until a store is tried.
            _refusal = *refusal;
            LogError("The default preferences apply until {} can be read, and it is kept as it is: {}", _path.string(),
                     error.what());
        } else {
            LogError("{} is unreadable, so the default preferences apply: {}", _path.string(), error.what());
        }
    }
}

std::filesystem::path Preferences::GamePath() { return DataFolder::Path() / "preferences.json"; }

Preferences::Values Preferences::Read(const std::filesystem::path& path) {
    // A missing file reads as an empty object. Text that is no JSON, or JSON that is no object,
    // such as [1], throws here or at the loop below.
    const json stored = json::parse(ReadFileIfPresent(path, MAX_BYTES).value_or("{}"));
    Values values;
    for (const auto& [key, value] : stored.get_ref<const json::object_t&>()) {
        // Values of other types, such as true or 1.5, are skipped, so the next successful store
        // drops them from the file.
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const int* value = HasKey(key) ? std::get_if<int>(&_values.at(key)) : nullptr;
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const std::string* value = HasKey(key) ? std::get_if<std::string>(&_values.at(key)) : nullptr;
    if (value) return *value;
    return fallback;
}

void Preferences::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    Store();
}

void Preferences::Store() {
    if (_refusal && !TakeRefusedFile()) {
        LogError("The preferences were not stored, so as to keep the file that can't be read: {}", _refusal->what());
        _storeFailure = _refusal;
        return;
    }
    json stored = json::object();
    for (const auto& entry : _values) std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    try {
        // Bytes that are not valid UTF-8 are replaced; by default dump would throw an error that
        // the catch below doesn't take.
        WriteFileAtomically(_path, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
        _storeFailure.reset();
    } catch (const FileError& error) {
        LogError("The preferences were not stored: {}", error.what());
        _storeFailure = error;
    }
}

bool Preferences::TakeRefusedFile() {
    try {
        // Values already in memory win: with a = 5 set in this run and a = 3, b = 7 in the file,
        // the result is a = 5, b = 7. Read finishes before the first merge, so a failed read
        // changes nothing.
        for (auto& [key, value] : Read(_path)) _values.try_emplace(key, std::move(value));
    } catch (const std::exception& error) {
        if (const FileError* refusal = RefusalIn(error)) {
            _refusal = *refusal;
            return false;
        }
        // Else it is no preferences of the game's now, and counts as empty, as at a start.
    }
    _refusal.reset();
    return true;
}

}  // namespace platform
