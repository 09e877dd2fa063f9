/*
 * Runs a step in a forked child, which sends what the step threw through a pipe and exits. The
 * parent reads until the pipe ends or the time is up, kills a child that is late, and reaps it in
 * both cases.
 */
#include "support/bounded_step.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace {

[[noreturn]] void RunAndTell(const std::function<void()>& step, int told) {
    std::string refusal;
    try {
        step();
    } catch (const std::exception& error) {
        refusal = error.what();
    } catch (...) {
        refusal = "an error that is no exception";
    }
    // A write may take only part of the text, so the rest is sent again.
    for (std::string_view left = refusal; !left.empty();) {
        const ssize_t written = write(told, left.data(), left.size());
        if (written <= 0) break;
        left.remove_prefix(written);
    }
    // Past the test's own clean-up, which belongs to the parent.
    _exit(0);
}

}  // namespace

std::string RefusalWithinBound(const std::function<void()>& step) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        close(ends[0]);
        RunAndTell(step, ends[1]);
    }
    // While the parent held this end too, the pipe would never end and each call would last until
    // the deadline.
    close(ends[1]);

    std::string told;
    const auto deadline = std::chrono::steady_clock::now() + STEP_BOUND;
    bool isOver = false;
    while (!isOver) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd end{.fd = ends[0], .events = POLLIN, .revents = 0};
        // Never below 0, because a negative time makes poll wait without limit.
        const int ready = poll(&end, 1, std::max<int>(0, left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[4096];
        const ssize_t count = read(ends[0], buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR) continue;
        isOver = count <= 0;
        if (count > 0) told.append(buffer, count);
    }
    close(ends[0]);
    // Before waitpid, which would otherwise wait for good on a child that hangs.
    if (!isOver) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Asked before the status, which after the kill would read as "ended by signal 9".
    if (!isOver) return fmt::format("still waiting after {} s", STEP_BOUND.count());
    if (!WIFEXITED(status)) return fmt::format("ended by signal {}", WTERMSIG(status));
    return told;
}
