#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/main_loop.h"
#include "platform/core/version.h"
#include "platform/render/message_box.h"
#include "platform/storage/data_folder.h"

namespace {

// Started from a desktop entry, the game has no terminal to say why it won't run: the player is told in a box too.
int Run(app::GameSetup setup) try {
    if (setup.dataFolder.empty()) setup.dataFolder = platform::DataFolder::DefaultPath();
    app::Game game(setup);
    return app::RunInWindow(game) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "pawline: {}\n", error.what());
    platform::ShowMessageBox("Pawline cannot run", error.what());
    return EXIT_FAILURE;
}

// An empty name would otherwise stand for the default folder, which is not what was asked for.
std::string NamesAFolder(const std::string& name) {
    return name.empty() ? "an empty name is no folder: leave the option out for the default one" : "";
}

}  // namespace

int main(int argc, char** argv) try {
    app::GameSetup setup{.assets = app::InstalledAssets(), .seed = std::random_device()()};

    CLI::App options("Pawline: cats of one age against cats of another.", "pawline");
    options.add_option("--data-dir", setup.dataFolder, "Where the save goes (default: $XDG_DATA_HOME/pawline)")
        ->check(CLI::Validator(NamesAFolder, ""));
    options.add_option("--settings", setup.settings, "A JSON file to lay over the built-in settings");
    options.set_version_flag("--version", fmt::format("Pawline {}", platform::AppVersion()));
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return options.exit(request);
    }
    return Run(setup);
} catch (const std::exception& error) {
    fmt::print(stderr, "pawline: {}\n", error.what());
    return EXIT_FAILURE;
}
