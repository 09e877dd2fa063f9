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
// for whoever tells the player, never thrown. A file that the system would not hand over (no right to read it, a
// failing disk) may hold the player's choices, so it is never written over: the values set meanwhile are kept in
// memory, and each store reads it again, until it can be read and its values go under them, or is no longer there.
class Preferences : public Singleton<Preferences> {
public:
    // The most that the file is read to: with every key that the game sets, and the longest table version, it holds
    // under 250 bytes.
    static constexpr uintmax_t MAX_BYTES = 1 << 20;

    // Needs the DataFolder.
    Preferences();
    // Where the game's own is; needs only the DataFolder.
    static std::filesystem::path GamePath();

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    // Both give the fallback when the key is absent or holds the other type.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    // Why the last write failed; empty once one has held. While the file that is there can't be read, it is the
    // system's refusal to read it, a FileError of FileAction::Read.
    const std::optional<FileError>& GetStoreFailure() const { return _storeFailure; }
    // Writes every value again, as a change does.
    void Store();

private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value>;

    static Values Read(const std::filesystem::path& path);
    void Set(const std::string& key, Value value);
    // Of a file that the system refused: whether it may now be written, having handed over its values, which go
    // under those set since, or being no preferences of the game's after all.
    bool TakeRefusedFile();

    std::filesystem::path _path;
    Values _values;
    // The system's answer when the file was last read, while it refuses.
    std::optional<FileError> _refusal;
    std::optional<FileError> _storeFailure;
};

}  // namespace platform
