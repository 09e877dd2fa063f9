#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/task.h"

namespace platform {

struct WebRequest {
    std::string url;
    // For the whole request, rounded up to a millisecond; zero means none. A server that stays silent for 30 s fails it
    // in any case.
    Seconds timeout{};
    size_t maxBytes = 16 << 20;
};

struct WebResponse {
    // The whole body has arrived, with a 2xx status.
    bool success = false;
    // The HTTP status, or 0 without an answer.
    int64_t responseCode = 0;
    std::string body;
    std::string error;
};

// Fetches an http or https address on a thread of its own, verifying certificates. A failure is a response, not an
// exception. Cancelling the task drops the request at once.
Task<WebResponse> WebGet(WebRequest request);

// For a driver that keeps the game's time apart from the network's: blocks until every request under way has its
// answer, and gives false if the time ran out first.
bool AwaitWebAnswers(Seconds limit);

}  // namespace platform
