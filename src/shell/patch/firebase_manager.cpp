#include "shell/patch/firebase_manager.h"

#include "platform/core/log.h"
#include "platform/core/version.h"
#include "shell/patch/patch_manager.h"

namespace shell {

namespace {

std::string VersionIn(const DocumentSnapshot::TextMap& patchMap) {
    auto entry = patchMap.find(std::string(AppVersion()));
    if (entry == patchMap.end()) entry = patchMap.find("default");
    return entry == patchMap.end() ? "" : entry->second;
}

}  // namespace

Task<> FirebaseManager::InitFirebase() {
    if (std::exchange(isInit, true)) co_return;

    const DependencyStatus status = co_await RemoteDocument::Instance().CheckAndFixDependencies();
    if (status == DependencyStatus::Available) {
        StartListenFirebase();
    } else {
        LogError("Resolving the remote document's dependencies failed: {}", EnumName(status));
    }
}

std::string FirebaseManager::GetPatchVersion() const { return VersionIn(versionPatchMap); }

Task<> FirebaseManager::AskAgain() {
    if (isInit && RemoteDocument::HasInstance()) co_await RemoteDocument::Instance().AskAgain();
}

void FirebaseManager::StartListenFirebase() {
    RemoteDocument::Instance().Listen(WhileAlive(this, [this](const auto& snapshot) { OnSnapshot(snapshot); }));
}

void FirebaseManager::OnSnapshot(const DocumentSnapshot& snapshot) {
    const auto field = snapshot.maps.find("patch_map");
    if (field == snapshot.maps.end() || VersionIn(field->second).empty()) {
        return LogError("The remote document is ignored: it needs a \"patch_map\" with \"{}\" or \"default\"",
                        AppVersion());
    }
    const std::string old = GetPatchVersion();
    versionPatchMap = field->second;
    // The first snapshot of a run only records the map.
    if (!old.empty() && GetPatchVersion() != old) PatchManager::Instance().StartPatch();
}

}  // namespace shell
