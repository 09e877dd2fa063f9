/*
 * Feeds input to the patch list parser and requires that each accepted name stays inside the data
 * folder.
 */
#include <filesystem>
#include <stdexcept>

#include "fuzz/fuzz.h"
#include "model/tables/version_manager.h"
#include "platform/storage/base64.h"

namespace {

void Read(const std::string& list) try {
    const std::filesystem::path folder = "/patch/data";
    for (const std::string& name : model::VersionManager::ParseDocumentList(list)) {
        // A name such as "../x" would normalise to "/patch/x.json", whose parent is another
        // folder, and abort.
        Require((folder / (name + ".json")).lexically_normal().parent_path() == folder);
    }
} catch (const std::runtime_error&) {
    return;
}

}  // namespace

void Fuzz(const std::string& input) {
    Read(input);
    // Encoding lets arbitrary bytes get past a Base64 decoder.
    Read(platform::Base64Utils::Encode(input));
}
