#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

// A pipe at `path`, and another process at its other end, waiting for whoever comes: a writer of `text` for whoever
// opens the pipe to read, or a reader of what is written by whoever opens it to write. A step that would wait on the
// pipe for good so finishes all the same, with what it read or wrote, and a test fails where the game would hang.
class PipePeer {
public:
    enum class Side { WRITER, READER };

    PipePeer(std::filesystem::path path, Side side, std::string text = {});
    PipePeer(const PipePeer&) = delete;
    PipePeer& operator=(const PipePeer&) = delete;
    // Sends off a peer that is still waiting, and waits for it to end.
    ~PipePeer();

    // Of a reader: what it was given. It ends the peer first.
    std::string Received();

private:
    void Finish();

    std::filesystem::path _path;
    Side _side;
    std::filesystem::path _received;
    pid_t _peer = -1;
};
