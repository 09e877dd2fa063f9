#include "support/pipe_peer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

extern char** environ;

PipePeer::PipePeer(std::filesystem::path path, Side side, std::string text)
    : _path(std::move(path)), _side(side), _received(_path.string() + ".received") {
    if (mkfifo(_path.c_str(), 0644) != 0) throw std::system_error(errno, std::generic_category(), _path.string());
    const std::filesystem::path sent = _path.string() + ".sent";
    std::ofstream(sent, std::ios::binary) << text;
    // The shell opens the pipe as the redirection asks, and so waits as any opener would.
    const std::string script = side == Side::WRITER ? R"(cat "$2" > "$0")" : R"(cat "$0" > "$1")";
    std::vector<std::string> words{"sh",         "-c", script + " 2>/dev/null", _path.string(), _received.string(),
                                   sent.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (const int error = posix_spawn(&_peer, "/bin/sh", nullptr, nullptr, argv.data(), environ)) {
        throw std::system_error(error, std::generic_category(), "sh");
    }
}

PipePeer::~PipePeer() { Finish(); }

std::string PipePeer::Received() {
    Finish();
    std::ostringstream text;
    text << std::ifstream(_received).rdbuf();
    return text.str();
}

void PipePeer::Finish() {
    if (_peer < 0) return;
    // Coming and going at the other end, without waiting, lets a peer that nobody came for go on: a writer then finds
    // no reader and ends, a reader finds the end of the pipe.
    // Again until it has gone, since it may not have come to the pipe yet.
    int status = 0;
    while (waitpid(_peer, &status, WNOHANG) == 0) {
        const int end = open(_path.c_str(), (_side == Side::WRITER ? O_RDONLY : O_WRONLY) | O_NONBLOCK | O_CLOEXEC);
        if (end >= 0) close(end);
        usleep(1000);
    }
    _peer = -1;
}
