/*
 * Runs the sound script as a child process, lets it write into a scratch folder of its own, and
 * gives back the bytes of the result.
 */
#include "bake/sound.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/files.h"

namespace bake {
namespace {

// Takes the words by value because the argument array needs writable strings that outlive the
// call. The first word is a path, not looked up in PATH. A status of 0 means a normal exit with
// code 0.
bool Succeeds(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::string BakeSound(const fs::path& script, const fs::path& source) {
    // mkdtemp replaces the six X's in place, so `scratch` holds the real folder name afterwards.
    std::string scratch = fs::temp_directory_path() / "pawline-bake-XXXXXX";
    if (!mkdtemp(scratch.data())) throw platform::FileError(scratch, "cannot be created");
    const fs::path output = fs::path(scratch) / "sound.ogg";
    const auto sound = Succeeds({script, source, output}) ? platform::ReadFileIfPresent(output) : std::nullopt;
    // Removed before the check, so that the folder goes after a failed script too.
    fs::remove_all(scratch);
    if (!sound) throw platform::FileError(source, script.string() + " has failed");
    return *sound;
}

}  // namespace bake
