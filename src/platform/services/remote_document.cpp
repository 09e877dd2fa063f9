#include "platform/services/remote_document.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/web.h"
#include "platform/storage/settings.h"

namespace platform {

using nlohmann::json;

namespace {

constexpr size_t MAX_DOCUMENT_BYTES = 256 << 10;
constexpr Seconds REQUEST_LIMIT = 30s;

// Until the next poll is due, or somebody has asked for one.
Wait NextPoll(Seconds interval, const bool& isAskedAgain) {
    return Wait([end = Clock::UnscaledTime() + interval.count(), &isAskedAgain] {
        return isAskedAgain || Clock::UnscaledTime() >= end;
    });
}

}  // namespace

std::optional<DocumentSnapshot> ParseSnapshot(const std::string& text) {
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;

    DocumentSnapshot snapshot;
    for (const auto& [name, field] : document.items()) {
        if (!field.is_object()) continue;
        DocumentSnapshot::TextMap& map = snapshot.maps[name];
        for (const auto& [key, value] : field.items()) {
            // Printing recurses, so a deeply nested value could exhaust the stack.
            if (value.is_primitive()) map[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return snapshot;
}

Task<DependencyStatus> PolledRemoteDocument::CheckAndFixDependencies() {
    co_await NextFrame();
    co_return DependencyStatus::Available;
}

void PolledRemoteDocument::Listen(Listener listener) {
    if (Settings::Instance().remoteDocumentUrl.empty()) return LogDebug("Remote document: idle, with no address");
    _isListening = true;
    Poll(std::move(listener));
}

Task<> PolledRemoteDocument::AskAgain() {
    if (!_isListening) co_return;
    _isAskedAgain = true;
    // A request under way may have left before the change: the one after it counts. Should the polls have stopped,
    // the caller is not held for longer than those two would take.
    const int answer = _answers + (_isRequestUnderWay ? 2 : 1);
    const double end = Clock::UnscaledTime() + 2 * REQUEST_LIMIT.count();
    co_await Until([this, answer, end] { return _answers >= answer || Clock::UnscaledTime() >= end; });
}

Task<> PolledRemoteDocument::Poll(Listener listener) {
    const Settings& settings = Settings::Instance();
    std::optional<DocumentSnapshot> delivered;
    for (;;) {
        _isAskedAgain = false;
        _isRequestUnderWay = true;
        const WebResponse response = co_await WebGet(
            {.url = settings.remoteDocumentUrl, .timeout = REQUEST_LIMIT, .maxBytes = MAX_DOCUMENT_BYTES});
        _isRequestUnderWay = false;
        const auto snapshot = response.success ? ParseSnapshot(response.body) : std::nullopt;
        if (!snapshot) {
            // Being offline is no error.
            LogDebug("Remote document: {}", response.success ? "not a JSON object" : response.error);
        } else if (snapshot != delivered) {
            delivered = snapshot;
            RunGuarded([&] { listener(*snapshot); });
        }
        ++_answers;
        co_await NextPoll(Seconds(settings.remotePollSeconds), _isAskedAgain);
    }
}

}  // namespace platform
