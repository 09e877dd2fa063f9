/*
 * Answers GET requests from a table of paths that the test can change while the server runs. A
 * request arrives on one of the server's threads, is counted, waits while its path is held, and
 * then gets the answer stored for it. One mutex guards the table, the counts and the held path.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    State(std::unique_ptr<httplib::Server> made, const std::string& scheme) : server(std::move(made)) {
        server->Get(".*", [this](const auto& request, auto& response) { Handle(request.path, response); });
        // The system picks a free port, and it is bound before the thread starts, so the address
        // is known at once.
        const int port = server->bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("the test server cannot listen");
        url = scheme + "://127.0.0.1:" + std::to_string(port);
        thread = std::jthread([this] { server->listen_after_bind(); });
        // Until then, stopping it would do nothing.
        while (!server->is_running()) std::this_thread::yield();
    }

    void Handle(const std::string& path, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Counted before the wait, so a test can tell that a held request has arrived.
        ++requests[path];
        // Waiting gives up the mutex, so other paths are still answered. The table is read
        // afterwards, so an answer set meanwhile is the one sent.
        released.wait(lock, [&] { return heldPath != path; });
        if (answers.contains(path)) return answers[path](response);
        response.status = 404;
    }

    void Set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> requests;
    std::string heldPath;
    std::string url;
    std::unique_ptr<httplib::Server> server;
    // Declared last and so joined first, while the server that it runs still exists.
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>(std::make_unique<httplib::Server>(), "http")) {}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : _state(std::make_unique<State>(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()), "https")) {
}

LoopbackServer::~LoopbackServer() {
    // Held requests must be let go and the server stopped before the state is destroyed, or
    // joining its thread would not end.
    Release();
    _state->server->stop();
}

std::string LoopbackServer::Url(const std::string& path) const { return _state->url + path; }

void LoopbackServer::Serve(const std::string& path, std::string body) {
    _state->Set(path, [body](httplib::Response& response) { response.set_content(body, "text/plain"); });
}

void LoopbackServer::ServeCutOff(const std::string& path, std::string body) {
    _state->Set(path, [body](httplib::Response& response) {
        // The promised length is one byte more than the body, and returning false then breaks off
        // the answer.
        response.set_content_provider(body.size() + 1, "text/plain", [body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            return false;
        });
    });
}

void LoopbackServer::ServeSlowly(const std::string& path, std::string body, int bytesPerSecond) {
    const auto pause = std::chrono::microseconds(1'000'000 / bytesPerSecond);
    _state->Set(path, [body, pause](httplib::Response& response) {
        // Called again for each byte: at 2 bytes a second, a pause of 500,000 µs and then the byte
        // at `offset`.
        response.set_content_provider(body.size(), "text/plain", [body, pause](size_t offset, size_t, auto& sink) {
            std::this_thread::sleep_for(pause);
            return sink.is_writable() && sink.write(body.data() + offset, 1);
        });
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    _state->Set(path, [location](httplib::Response& response) { response.set_redirect(location); });
}

void LoopbackServer::Hold(const std::string& path) {
    const std::lock_guard lock(_state->mutex);
    // There is one held path, so holding another lets the requests for the last one go.
    _state->heldPath = path;
    _state->released.notify_all();
}

void LoopbackServer::Release() { Hold({}); }

int LoopbackServer::RequestsFor(const std::string& path) const {
    const std::lock_guard lock(_state->mutex);
    // A path not yet requested is added with a count of 0.
    return _state->requests[path];
}
