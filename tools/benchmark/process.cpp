#include "benchmark/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "benchmark/timing.h"
#include "platform/render/viewport.h"
#include "platform/storage/files.h"
#include "play/nodes.h"
#include "play/script.h"

namespace bench {
namespace {

using namespace platform;

// Long enough for a scene to load and a dialog to open.
constexpr Seconds SETTLING = 3s;

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

// The shipped program, for as long as this object lives.
class RealGame {
public:
    explicit RealGame(const std::filesystem::path& dataFolder) {
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pawline");
        std::string option = "--data-dir=" + dataFolder.string();
        const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
        if (posix_spawn(&_process, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
    }
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;
    ~RealGame() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }

    // A real click of the mouse, through the display; the point is in the window's pixels.
    static void Click(Vec2 point) {
        const glm::ivec2 pixel(glm::round(point));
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
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        pid_t clicker = 0;
        int status = 0;
        if (posix_spawnp(&clicker, "xdotool", nullptr, nullptr, arguments.data(), environ) != 0 ||
            waitpid(clicker, &status, 0) != clicker || status != 0) {
            throw std::runtime_error("xdotool cannot click in the game's window");
        }
    }

    Seconds ProcessorTime() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(_process, &clock);
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

private:
    pid_t _process = 0;
};

}  // namespace

double ResidentMemory() { return StatusMegabytes("VmRSS:"); }

double PeakMemory() { return StatusMegabytes("VmHWM:"); }

double InChildProcess(const std::function<double()>& measure) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    double result = 0;
    const pid_t child = fork();
    if (child == 0) {
        result = measure();
        _exit(write(ends[1], &result, sizeof result) == sizeof result ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    const bool hasAnswered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!hasAnswered) throw std::runtime_error("a measurement failed");
    return result;
}

double StartUpSeconds() {
    const TempFolder data;
    const std::filesystem::path log = data.Path() / "analytics.log";
    std::optional<RealGame> game;
    return MillisecondsOf([&] {
               game.emplace(data.Path());
               for (int polls = 0; !exists(log) || ReadFile(log).find("start_game") == std::string::npos; ++polls) {
                   if (polls > 10'000) throw std::runtime_error("the game does not start");
                   std::this_thread::sleep_for(5ms);
               }
           }) /
           1000;
}

double ScreenLoad(const std::vector<std::string>& taps) {
    constexpr Seconds WATCHED = 3s;
    constexpr const char* RECORD = R"({"_tutorialStep": 3, "_myAge": 2})";
    // The guide goes the same way in this process, to tell where each button is.
    play::Driver played, guide;
    for (play::Driver* driver : {&played, &guide}) {
        driver->now = SystemUtcNow();
        driver->WriteRecord(RECORD);
    }
    play::RunScript(guide, "launch\nuntil scene 1.MainScene");
    guide.Wait(SETTLING);
    const RealGame game(played.DataFolder());
    std::this_thread::sleep_for(SETTLING);
    for (const std::string& name : taps) {
        const Node* button = play::FindShown(name);
        if (!button) throw std::runtime_error("the benchmark finds no " + name);
        RealGame::Click(CanvasToPixels(guide.windowSize) * play::CenterOf(*button));
        guide.Tap(name);
        guide.Wait(SETTLING);
        std::this_thread::sleep_for(SETTLING);
    }
    const Seconds before = game.ProcessorTime();
    std::this_thread::sleep_for(WATCHED);
    return (game.ProcessorTime() - before) / WATCHED;
}

}  // namespace bench
