/*
 * Answers where the stored table patch lies, what version it has and whether it is in use, and
 * encrypts and decrypts table text. The state lies in two preferences, which the functions here
 * read but do not write; DeleteAllData leaves them as they are too.
 */
#include "model/tables/version_manager.h"

#include "model/tables/patch_copy.h"
#include "platform/storage/base64.h"
#include "platform/storage/cipher.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace model::VersionManager {

using namespace platform;

std::filesystem::path VersionPath() { return DataFolder::Path() / "tablepatch"; }

std::filesystem::path PatchDataPath() { return VersionPath() / "data"; }

bool IsPatchInUse() { return Preferences::Instance().GetInt(PATCH_SUCCESS_KEY) == 1; }

std::string LocalPatchVersion() { return Preferences::Instance().GetString(PATCH_VERSION_KEY, DEFAULT_VERSION); }

void CheckVersion(const std::string& targetPatchVersion, const std::function<void(VersionCheckResult)>& callback) {
    // If the folder cannot be made, the download says so.
    std::error_code ignored;
    std::filesystem::create_directories(VersionPath(), ignored);

    // Versions are compared as text, not by order: with "1.0.0.0.2" stored, a target of
    // "1.0.0.0.1" is a Patch as well.
    const Status status = targetPatchVersion == LocalPatchVersion() ? Status::Latest : Status::Patch;
    if (callback) callback({status, targetPatchVersion});
}

void DeleteAllData() {
    std::filesystem::remove_all(PatchDataPath());
    // Asking first avoids creating a PatchCopy only to drop it.
    if (PatchCopy::HasInstance()) PatchCopy::Instance().Drop();
}

std::string Encrypt(std::string_view text) {
    return Base64Utils::Encode(EncryptEcb(Settings::Instance().ES3_ENCRYPT_KEY, text));
}

std::string Decrypt(std::string_view text) {
    const std::optional<std::string> bytes = Base64Utils::TryDecode(text);
    // Either step can fail, the Base64 or the cipher, and both failures lead to the input itself.
    std::optional<std::string> plain = bytes ? DecryptEcb(Settings::Instance().ES3_ENCRYPT_KEY, *bytes) : std::nullopt;
    return plain ? std::move(*plain) : std::string(text);
}

}  // namespace model::VersionManager
