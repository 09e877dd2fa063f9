#include "platform/render/message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

// In bytes, which is close enough to letters for the paths and reasons that a refusal names.
constexpr size_t WIDEST_ROW = 72;
constexpr size_t KEPT_AT_EACH_END = 240;
// The box may lack a font for anything but ASCII.
constexpr std::string_view CUT = " ... ";

bool IsInsideLetter(std::string_view text, size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// Back to the start of the letter that the byte is in.
size_t LetterStart(std::string_view text, size_t at) {
    while (at > 0 && IsInsideLetter(text, at)) --at;
    return at;
}

std::string Shortened(std::string_view line) {
    if (line.size() <= 2 * KEPT_AT_EACH_END + CUT.size()) return std::string(line);
    const size_t headEnd = LetterStart(line, KEPT_AT_EACH_END);
    const size_t tailStart = LetterStart(line, line.size() - KEPT_AT_EACH_END);
    return std::string(line.substr(0, headEnd)).append(CUT).append(line.substr(tailStart));
}

// Where the next row ends: after the last space that fits, or else at the width, as a path has no spaces to break at.
size_t RowEnd(std::string_view rest) {
    if (rest.size() <= WIDEST_ROW) return rest.size();
    const size_t space = rest.rfind(' ', WIDEST_ROW);
    if (space != std::string_view::npos && space > WIDEST_ROW / 2) return space + 1;
    // Bytes that are no text's would otherwise leave no row at all.
    const size_t letter = LetterStart(rest, WIDEST_ROW);
    return letter > 0 ? letter : WIDEST_ROW;
}

// The window library shows the box from a process of its own, which would stay on screen after the game had been
// ended: that process is told to end with the game.
volatile pid_t boxOwner = 0;

void EndBoxWithGame() {
    if (boxOwner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the call above.
    if (getppid() != boxOwner) _exit(EXIT_FAILURE);
}

// While a box shows, the signals that end a program end the game as they would any program, whatever the game had
// made of them before, and so the box with it.
class EndingSignalsEndTheBox {
public:
    EndingSignalsEndTheBox() {
        [[maybe_unused]] static const int registered = pthread_atfork(nullptr, nullptr, EndBoxWithGame);
        boxOwner = getpid();
        for (size_t i = 0; i < SIGNALS.size(); ++i) _previous[i] = std::signal(SIGNALS[i], SIG_DFL);
    }
    EndingSignalsEndTheBox(const EndingSignalsEndTheBox&) = delete;
    EndingSignalsEndTheBox& operator=(const EndingSignalsEndTheBox&) = delete;
    ~EndingSignalsEndTheBox() {
        for (size_t i = 0; i < SIGNALS.size(); ++i) std::signal(SIGNALS[i], _previous[i]);
        boxOwner = 0;
    }

private:
    static constexpr std::array SIGNALS{SIGTERM, SIGINT, SIGHUP};
    std::array<void (*)(int), SIGNALS.size()> _previous{};
};

}  // namespace

std::string FitToMessageBox(std::string_view line) {
    const std::string shortened = Shortened(line);
    std::string fitted;
    for (std::string_view rest = shortened; !rest.empty();) {
        const size_t end = RowEnd(rest);
        if (!fitted.empty()) fitted += '\n';
        std::string_view row = rest.substr(0, end);
        while (row.ends_with(' ')) row.remove_suffix(1);
        fitted += row;
        rest.remove_prefix(end);
    }
    return fitted;
}

bool ShowMessageBox(const std::string& title, std::string_view line) {
    // It needs no running video, and opens a display of its own.
    const EndingSignalsEndTheBox endingSignals;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), FitToMessageBox(line).c_str(), nullptr) == 0;
}

}  // namespace platform
