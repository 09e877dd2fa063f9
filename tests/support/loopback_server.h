#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A real HTTP server on 127.0.0.1, with threads of its own. A path that was given no answer is a 404.
class LoopbackServer {
public:
    LoopbackServer();
    // Speaks https.
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;
    // An address on which nothing listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

    void Serve(const std::string& path, std::string body);
    // Sends the whole body, having promised more, and hangs up.
    void ServeCutOff(const std::string& path, std::string body);
    // Sends the body a byte at a time, this many bytes a second, as a poor line would.
    void ServeSlowly(const std::string& path, std::string body, int bytesPerSecond);
    void Redirect(const std::string& path, std::string location);
    // Requests for the path get no answer until Release.
    void Hold(const std::string& path);
    void Release();

    int RequestsFor(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
