#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/singleton.h"
#include "platform/storage/files.h"

namespace platform {

// Small values that outlast a run, in the data folder's preferences.json. Each change is written at once.
// They are never worth stopping the game for: a damaged file counts as empty, and a failed write is logged and kept
// for whoever tells the player, never thrown.
class Preferences : public Singleton<Preferences> {
public:
    // The most that the file is read to: with every key that the game sets, and the longest table version, it holds
    // under 250 bytes.
    static constexpr uintmax_t MAX_BYTES = 1 << 20;

    // Needs the DataFolder.
    Preferences();

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    // Both give the fallback when the key is absent or holds the other type.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    // Why the last write failed; empty once one has held.
    const std::optional<FileError>& GetStoreFailure() const { return _storeFailure; }
    // Writes every value again, as a change does.
    void Store();

private:
    using Value = std::variant<int, std::string>;

    void Set(const std::string& key, Value value);

    std::filesystem::path _path;
    std::map<std::string, Value> _values;
    std::optional<FileError> _storeFailure;
};

}  // namespace platform
