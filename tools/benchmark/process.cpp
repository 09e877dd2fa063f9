/*
 * Reads memory figures from a process's status file under /proc, and runs a measurement in a
 * forked child whose answer comes back through a pipe as the raw bytes of one double.
 */
#include "benchmark/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

double MemoryOf(pid_t process, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kilobytes = -1;
    // The -1 survives when the file cannot be opened or lacks the field, and the check below turns
    // it into an exception.
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    if (kilobytes < 0) throw std::runtime_error("cannot read " + std::string(field) + " of a process");
    return kilobytes / 1024;
}

double ResidentMemory() { return MemoryOf(getpid(), "VmRSS:"); }

double InChildProcess(const std::function<double()>& measure) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    double result = 0;
    const pid_t child = fork();
    if (child == 0) {
        result = measure();
        _exit(write(ends[1], &result, sizeof result) == sizeof result ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent held this end open, its read would never end if the child died without an
    // answer.
    close(ends[1]);
    const bool hasAnswered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!hasAnswered) throw std::runtime_error("a measurement failed");
    return result;
}

}  // namespace bench
