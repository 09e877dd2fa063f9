#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

// Texts by key in one encrypted, authenticated file. It keeps nothing in memory, so make one wherever it is needed.
// Every operation throws FileError if the file cannot be read or is damaged; a damaged file is never written over.
class SaveFile {
public:
    // The most that the file may hold: a record that owns every row of today's tables at their top levels takes 10 KB,
    // so this leaves room for tables many times the size, and refuses at once a file that no save of ours can be.
    static constexpr uintmax_t MAX_BYTES = 4 << 20;

    // The game's own: save.dat in the DataFolder, under ES3_ENCRYPT_KEY of the Settings.
    SaveFile();
    // Where the game's own is; needs only the DataFolder.
    static std::filesystem::path GamePath();
    SaveFile(std::filesystem::path path, std::string password);

    const std::filesystem::path& Path() const { return _path; }

    // Empty when there is no file yet, or no such entry.
    std::optional<std::string> Load(const std::string& key) const;
    // Once this returns, the entry is on the disk. If it throws, the file holds the old entry or the new one; it holds
    // the old one if the new file would be larger than MAX_BYTES, which could never be read back.
    void Save(const std::string& key, std::string value) const;

private:
    using Entries = std::map<std::string, std::string>;

    Entries ReadEntries() const;

    std::filesystem::path _path;
    std::string _password;
};

}  // namespace platform
