#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/enum_names.h"
#include "platform/core/singleton.h"
#include "platform/core/task.h"

namespace platform {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Unavailable)

// The content of the remote document at one time.
struct DocumentSnapshot {
    using TextMap = std::map<std::string, std::string>;

    // The fields that are maps, with their values as text.
    std::map<std::string, TextMap> maps;

    bool operator==(const DocumentSnapshot&) const = default;
};

// Empty unless the text is a JSON object.
std::optional<DocumentSnapshot> ParseSnapshot(const std::string& text);

// The one document through which the publisher configures running games.
class RemoteDocument : public Singleton<RemoteDocument> {
public:
    using Listener = std::function<void(const DocumentSnapshot&)>;

    virtual ~RemoteDocument() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    // For the rest of the run, delivers the document on the main thread: once as it is, then on every change.
    virtual void Listen(Listener listener) = 0;
    // For a listener that may have missed a change while busy: looks at the document again soon, not only when it
    // would anyway. Ends once it has looked, a change delivered as any other, or at once if nobody listens.
    virtual Task<> AskAgain() = 0;
};

// Polls a JSON object at remoteDocumentUrl of the Settings, in unscaled time. With no address it is idle.
class PolledRemoteDocument : public RemoteDocument, public TaskOwner {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override;
    void Listen(Listener listener) override;
    // Polls at the next frame; asked during a request, once more right after it. Ends within two requests' time limit.
    Task<> AskAgain() override;

private:
    Task<> Poll(Listener listener);

    bool _isListening = false;
    bool _isAskedAgain = false;
    bool _isRequestUnderWay = false;
    // The answers that it has dealt with.
    int _answers = 0;
};

}  // namespace platform
