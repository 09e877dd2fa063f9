/*
 * Filters an address by its scheme, then hands it to a hook or to a separate program, whose end is
 * polled for once a second so that the game runs on meanwhile.
 */
#include "platform/services/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "platform/core/log.h"

namespace platform {

namespace {

// The opener would also take a file, or an option.
bool IsLink(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

void SystemLinkOpener::OpenURL(const std::string& url) {
    if (!IsLink(url)) return LogError("\"{}\" is neither a web nor a mail address", url);
    if (interceptor) return interceptor(url);

    // The argument list takes char*, so the const url needs a writable copy.
    std::string argument = url;
    char* const arguments[] = {_program.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (const int code = posix_spawnp(&process, _program.c_str(), nullptr, nullptr, arguments, environ)) {
        return LogError("{} cannot be started: {}", _program, std::generic_category().message(code));
    }
    Reap(process);
}

Task<> SystemLinkOpener::Reap(int process) {
    // An error of waitpid also ends the loop and leaves this at 0, so nothing is logged.
    int status = 0;
    while (waitpid(process, &status, WNOHANG) == 0) co_await UnscaledDelay(1s);
    // Nonzero for a failing exit code and for death by a signal alike.
    if (status != 0) LogError("{} could not open the link", _program);
}

}  // namespace platform
