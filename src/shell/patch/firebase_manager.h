#pragma once

#include <string>

#include "platform/core/singleton.h"
#include "platform/core/task.h"
#include "platform/services/remote_document.h"
#include "shell/prelude.h"

namespace shell {

// Listens to the remote document, and starts a patch when the table version that it gives this app version changes.
// Owned by the app.
class FirebaseManager : public Singleton<FirebaseManager>, public TaskOwner, public Referable {
public:
    // Only the first call of a run has an effect.
    Task<> InitFirebase();
    // The entry for this app version, or else the "default" one. Empty until a usable document has arrived.
    std::string GetPatchVersion() const;
    // Has the remote document looked at again soon: a patch's download may have outlasted a change, which the polls
    // alone would bring only later. Ends once it has looked, a change gone to the PatchManager.
    Task<> AskAgain();

private:
    void StartListenFirebase();
    void OnSnapshot(const DocumentSnapshot& snapshot);

    bool isInit = false;
    DocumentSnapshot::TextMap versionPatchMap;
};

}  // namespace shell
