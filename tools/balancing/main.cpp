/*
 * Runs the trials, checks each of them against a table of aims and prints the result as a Markdown
 * table with a column per trial. MEASURES drives it all: a row there gives the label, the range,
 * the way to read the value and the decimals. The exit code tells whether every trial met every
 * aim, so a script can rely on it.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "balancing/trial.h"

namespace {

using balancing::Trial;

struct Measure {
    std::string name;
    double lowest;
    double highest;
    // Holds a pointer to a member of Trial as well as a lambda, and turns the value into a double;
    // a yes or no thus becomes 1 or 0.
    std::function<double(const Trial&)> of;
    int decimals = 0;
};

// Stands for no upper limit. AimOf compares with it exactly, so a row must use this constant and
// not another large number.
constexpr double ANY = 1e9;

const std::vector<Measure> MEASURES{
    {"first battle, seconds", 0, 180, &Trial::firstBattleSeconds},
    {"upgrades that it pays for", 1, ANY, &Trial::firstUpgrades},
    {"a player who never summons loses (1 is yes)", 1, 1, &Trial::doesIdlerLose},
    {"short battle (10th percentile), seconds", 0, ANY, &Trial::shortBattleSeconds},
    {"usual battle (median), seconds", 45, 180, &Trial::medianBattleSeconds},
    {"long battle (90th percentile), seconds", 45, 180, &Trial::longBattleSeconds},
    {"longest battle, seconds", 0, 360, &Trial::longestBattleSeconds},
    {"first evolution, minutes", 8, 30, &Trial::firstEvolutionMinutes},
    {"second time line, hours", 1, 4, &Trial::secondTimeLineHours, 1},
    {"index 40, hours", 1, ANY, &Trial::index40Hours, 1},
    {"battles to get there", 0, ANY, &Trial::battles},
    {"most battles in a row without an upgrade or progress", 0, 15, &Trial::longestFruitlessRun},
    {"index after 4 hours without upgrades", 10, 19, &Trial::indexWithoutUpgrades},
    {"first dungeon levels won as they open", 3, 3, &Trial::dungeonsWon},
    {"ages, of 18, where the first cat alone does best", 1, 14, [](auto& trial) { return trial.agesLedBySlot[0]; }},
    {"... the second cat", 1, 14, [](auto& trial) { return trial.agesLedBySlot[1]; }},
    {"... the third cat", 1, 14, [](auto& trial) { return trial.agesLedBySlot[2]; }},
    {"largest crowd, units alive on both sides", 6, ANY, &Trial::largestCrowd},
};

// The limits 1 and ANY read as "at least", 3 and 3 as the number alone, 0 and 180 as "at most",
// and 45 and 180 as a range. 0 and ANY give an empty aim: the row is there for information.
std::string AimOf(const Measure& measure) {
    if (measure.highest == ANY) return measure.lowest == 0 ? "" : fmt::format("at least {}", measure.lowest);
    if (measure.lowest == measure.highest) return fmt::format("{}", measure.lowest);
    return measure.lowest == 0 ? fmt::format("at most {}", measure.highest)
                               : fmt::format("{} to {}", measure.lowest, measure.highest);
}

// Gives whether every aim is met.
bool PrintTable(const std::vector<Trial>& trials) {
    std::string heading = "| measure | aim |";
    std::string rule = "|---|---|";
    for (size_t seed = 1; seed <= trials.size(); ++seed) {
        heading += fmt::format(" seed {} |", seed);
        rule += "--:|";
    }
    fmt::print("{}\n{}\n", heading, rule);

    bool isAllMet = true;
    for (const Measure& measure : MEASURES) {
        fmt::print("| {} | {} |", measure.name, AimOf(measure));
        for (const Trial& trial : trials) {
            const double value = measure.of(trial);
            // Both limits are included, and the value is tested before it is rounded for print:
            // 4.04 hours against a limit of 4 shows as 4.0 MISSED.
            const bool isMet = value >= measure.lowest && value <= measure.highest;
            fmt::print(" {:.{}f}{} |", value, measure.decimals, isMet ? "" : " MISSED");
            // Gathers the result without stopping at a miss, so the table is printed whole.
            isAllMet &= isMet;
        }
        fmt::print("\n");
    }
    return isAllMet;
}

}  // namespace

int main(int argc, char** argv) try {
    int seeds = 5;
    bool isVerbose = false;
    CLI::App parser("Plays the campaign with no purchases and no ads, and prints the balance table.", "balance");
    parser.add_option("--seeds", seeds, "How many");
    parser.add_flag("--verbose", isVerbose, "Print every battle of the first seed");
    // Returns from main by itself after --help or a bad option, before any trial is played.
    CLI11_PARSE(parser, argc, argv);
    // A missed aim and an exception give the same exit code; only the exception prints a message
    // to stderr.
    return PrintTable(balancing::RunTrials(seeds, isVerbose)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "balance: {}\n", error.what());
    return EXIT_FAILURE;
}
