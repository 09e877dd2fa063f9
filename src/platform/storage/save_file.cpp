#include "platform/storage/save_file.h"

#include <nlohmann/json.hpp>

#include "platform/storage/cipher.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace platform {

using nlohmann::json;

SaveFile::SaveFile() : SaveFile(GamePath(), Settings::Instance().ES3_ENCRYPT_KEY) {}

std::filesystem::path SaveFile::GamePath() { return DataFolder::Path() / "save.dat"; }

SaveFile::SaveFile(std::filesystem::path path, std::string password)
    : _path(std::move(path)), _password(std::move(password)) {}

std::optional<std::string> SaveFile::Load(const std::string& key) const {
    auto entry = ReadEntries().extract(key);
    if (!entry) return std::nullopt;
    return std::move(entry.mapped());
}

void SaveFile::Save(const std::string& key, std::string value) const {
    Entries entries = ReadEntries();
    entries[key] = std::move(value);

    // CBOR holds any bytes as they are, with no escaping.
    std::string plain;
    json::to_cbor(json(entries), plain);
    const std::string sealed = Seal(_password, plain);
    if (sealed.size() > MAX_BYTES) throw FileError(_path, "would be larger than the most that the game reads back");
    WriteFileAtomically(_path, sealed);
}

SaveFile::Entries SaveFile::ReadEntries() const {
    const std::optional<std::string> sealed = ReadFileIfPresent(_path, MAX_BYTES);
    if (!sealed) return {};

    const std::optional<std::string> plain = Unseal(_password, *sealed);
    if (!plain) {
        throw FileError(_path, "the save is damaged, or was written under another password", {}, FileAction::Read);
    }
    try {
        return json::from_cbor(*plain).get<Entries>();
    } catch (const json::exception&) {
        throw FileError(_path, "the save is damaged", {}, FileAction::Read);
    }
}

}  // namespace platform
