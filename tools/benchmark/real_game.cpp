/*
 * Starts the game as a child process and deals with it only from outside. The constructor sends
 * the child's standard error to a log file, and AwaitScene polls that file to learn which scenes
 * have been shown. Clicks go through xdotool, while processor time and memory come from the kernel
 * by process id. The destructor ends the child.
 */
#include "benchmark/real_game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <glm/common.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "benchmark/process.h"
#include "platform/storage/files.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto POLL = 2ms;
constexpr auto PATIENCE = 60s;
constexpr size_t LOG_SHOWN = 1000;

// The pointers lead into the strings themselves, so the words must stay alive and unchanged during
// the spawn. The closing null marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

RealGame::RealGame(const std::filesystem::path& dataFolder) : _log(dataFolder / "game.log") {
    // The game is sought beside the running executable, so the working directory does not matter.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pawline");
    std::vector<std::string> arguments{program, "--data-dir=" + dataFolder.string()};
    // An inherited SPDLOG_LEVEL is dropped below, so that this is the only one the game gets:
    // AwaitScene waits for lines of that level.
    std::vector<std::string> environment{"SPDLOG_LEVEL=debug"};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("SPDLOG_LEVEL=")) environment.emplace_back(*variable);
    }
    posix_spawn_file_actions_t files{};
    posix_spawn_file_actions_init(&files);
    // Truncating matters: a scene line left by an earlier run in the same folder would satisfy
    // AwaitScene at once.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failure = posix_spawn(&_process, program.c_str(), &files, nullptr, Pointers(arguments).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::runtime_error("cannot start " + program);
}

RealGame::~RealGame() {
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
}

void RealGame::AwaitScene(std::string_view scene) const {
    const std::string line = std::string(scene) + " is on screen";
    for (const auto end = std::chrono::steady_clock::now() + PATIENCE;; std::this_thread::sleep_for(POLL)) {
        // The whole log is read again at each poll, and a file not there yet counts as empty.
        // Since it is searched before the process is checked, a scene already logged counts even
        // if the game has ended. A scene shown earlier in the run counts too.
        const std::string log = platform::ReadFileIfPresent(_log).value_or("");
        if (log.find(line) != std::string::npos) return;
        if (waitpid(_process, nullptr, WNOHANG) != 0 || std::chrono::steady_clock::now() > end) {
            throw std::runtime_error("the game never showed " + std::string(scene) + "; its log ends:\n" +
                                     log.substr(log.size() - std::min<size_t>(log.size(), LOG_SHOWN)));
        }
    }
}

void RealGame::Click(platform::Vec2 point) {
    const glm::ivec2 pixel(glm::round(point));
    // With --sync the search waits until a window of that name exists, and %1 is the first one
    // found, so the coordinates are relative to it.
    std::vector<std::string> words{"xdotool",
                                   "search",
                                   "--sync",
                                   "--name",
                                   "^Pawline$",
                                   "mousemove",
                                   "--window",
                                   "%1",
                                   std::to_string(pixel.x),
                                   std::to_string(pixel.y),
                                   "click",
                                   "1"};
    pid_t clicker = 0;
    int status = 0;
    if (posix_spawnp(&clicker, "xdotool", nullptr, nullptr, Pointers(words).data(), environ) != 0 ||
        waitpid(clicker, &status, 0) != clicker || status != 0) {
        throw std::runtime_error("xdotool cannot click in the game's window");
    }
}

// The clock covers all threads of the game since its start, so a load comes from the difference
// between two readings and can exceed one core.
platform::Seconds RealGame::ProcessorTime() const {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(_process, &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double RealGame::PeakMegabytes() const { return MemoryOf(_process, "VmHWM:"); }

}  // namespace bench
