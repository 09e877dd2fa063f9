#include "platform/services/remote_document.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/web.h"
#include "platform/storage/settings.h"

namespace platform {

using nlohmann::json;

namespace {

constexpr size_t MAX_DOCUMENT_BYTES = 256 << 10;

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
    Poll(std::move(listener));
}

Task<> PolledRemoteDocument::Poll(Listener listener) {
    const Settings& settings = Settings::Instance();
    std::optional<DocumentSnapshot> delivered;
    for (;;) {
        const WebResponse response =
            co_await WebGet({.url = settings.remoteDocumentUrl, .timeout = 30s, .maxBytes = MAX_DOCUMENT_BYTES});
        const auto snapshot = response.success ? ParseSnapshot(response.body) : std::nullopt;
        if (!snapshot) {
            // Being offline is no error.
            LogDebug("Remote document: {}", response.success ? "not a JSON object" : response.error);
        } else if (snapshot != delivered) {
            delivered = snapshot;
            RunGuarded([&] { listener(*snapshot); });
        }
        co_await UnscaledDelay(Seconds(settings.remotePollSeconds));
    }
}

}  // namespace platform
