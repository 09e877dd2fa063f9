/*
 * Runs the scripts named on the command line one after the other, each on a new driver with its
 * own data folder, and prints whether it held. An exception from a script is caught and printed in
 * Play, which then takes a picture of the game if it still runs. The exit code is a success only
 * if every script held.
 */
#include <CLI/CLI.hpp>

#include "platform/storage/files.h"
#include "play/script.h"

namespace {

using namespace play;

struct Options {
    std::vector<std::filesystem::path> scripts;
    std::pair<int, int> window{540, 960};
    std::filesystem::path keptData;
    std::filesystem::path startData;
};

// All but the lock, which belongs to whoever holds the folder.
void CopyDataFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Entries already in the target are overwritten, and folders are copied with all that is in
    // them.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from)) {
        if (entry.path().filename() == "lock") continue;
        std::filesystem::copy(
            entry.path(), to / entry.path().filename(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
}

bool Play(const std::filesystem::path& script, const Options& options) {
    Driver driver;
    driver.windowSize = Vec2(options.window.first, options.window.second);
    try {
        // This must come before the script runs, since a game reads the folder once it is
        // launched.
        if (!options.startData.empty()) CopyDataFolder(options.startData, driver.DataFolder());
        RunScript(driver, ReadFile(script), script);
        // Reached only when RunScript did not throw, so a failed script leaves the kept folder as
        // it was.
        if (!options.keptData.empty()) {
            std::filesystem::copy(
                driver.DataFolder(), options.keptData,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        fmt::print("ok {}\n", script.string());
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\n", error.what());
    }
    if (driver.IsRunning()) {
        const auto shot =
            app::InstalledAssets().parent_path().parent_path() / "failures" / script.stem().concat(".png");
        driver.Screenshot(shot);
        fmt::print("  screenshot: {}\n", shot.string());
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App parser("Plays scripts against the game; docs/testing.md has the language.", "playtest");
    parser.add_option("scripts", options.scripts, "The scripts")->required();
    parser.add_option("--window", options.window, "The window's width and height in pixels");
    parser.add_option("--keep-data", options.keptData, "Copy the data folder, as a script that held leaves it, here");
    parser.add_option("--data", options.startData, "Begin each script on a copy of this data folder");
    CLI11_PARSE(parser, argc, argv);

    bool isAllWell = true;
    // Unlike &&, this operator evaluates its right side even when isAllWell is already false, so
    // the later scripts still run.
    for (const std::filesystem::path& script : options.scripts) isAllWell &= Play(script, options);
    return isAllWell ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
