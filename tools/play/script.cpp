/*
 * Runs a text script against a Driver, one line at a time. The first word of a line picks a
 * handler from a table, and the text after it goes to that handler, which takes its arguments off
 * the front from left to right. What carries over from one line to the next lives in the driver
 * and its game, so the order of lines matters. A std::exception from a handler ends the run and is
 * rethrown as a Failure that carries the line's place and text.
 */
#include "play/script.h"

#include <cerrno>

#include "model/record/utc_time.h"
#include "platform/assets/values.h"
#include "play/campaign.h"
#include "play/checks.h"
#include "play/monkey.h"
#include "play/nodes.h"

namespace play {
namespace {

constexpr Seconds UNTIL_LIMIT = 600s;

// Shortens the caller's view by the word it reads, so successive calls yield successive arguments.
template <class T>
T Take(std::string_view& line) {
    T value{};
    ParseValue(TakeWord(line), value);
    return value;
}

// The language writes the services' behaviours in lower case.
template <class Behaviour>
Behaviour TakeBehaviour(std::string_view line) {
    // Only the member's name is lowered, so a script word with capitals matches nothing.
    for (const auto& member : EnumMembers<Behaviour>()) {
        if (ToLower(std::string(member.name)) == line) return member.value;
    }
    ThrowBadValue(line, "a way for the service to answer");
}

// As a full disk and a read-only folder answer.
void SetStorage(Driver& driver, std::string_view answer) {
    // The values are errno codes, with 0 for no error.
    static const std::map<std::string_view, int> CODES{{"full", ENOSPC}, {"readonly", EROFS}, {"ok", 0}};
    if (!CODES.contains(answer)) ThrowBadValue(answer, "full, readonly or ok");
    driver.SetStorage(CODES.at(answer));
}

// A leading sign moves the clock by a span; anything else, empty text included, is read as an
// absolute time. "+1.5h" has unit h and amount 1.5, so it adds 90 minutes.
void SetClock(Driver& driver, std::string_view time) {
    static const std::map<char, Seconds> UNITS{{'s', 1s}, {'m', 1min}, {'h', 1h}, {'d', 24h}};
    if (!time.starts_with('+') && !time.starts_with('-')) {
        const std::optional<UtcTime> parsed = model::ParseUtcTime(time);
        if (!parsed) ThrowBadValue(time, "a time");
        driver.now = *parsed;
        return;
    }
    // This also stops a lone sign, for which size() - 2 below would wrap around.
    if (!UNITS.contains(time.back())) ThrowBadValue(time, "a span in s, m, h or d");
    float amount = 0;
    ParseValue(time.substr(1, time.size() - 2), amount);
    driver.now +=
        std::chrono::round<std::chrono::milliseconds>(UNITS.at(time.back()) * (time[0] == '+' ? amount : -amount));
}

// Each poll overwrites the mismatch, so the failure reports the latest one rather than the first.
void Expect(Driver& driver, std::string_view check, Seconds limit) {
    std::optional<std::string> found;
    if (!driver.WaitUntil([&] { return !(found = Mismatch(driver, check)); }, limit)) throw Failure("found " + *found);
}

void Hold(Driver& driver, std::string_view rest) {
    const std::string name = TakeWord(rest);
    driver.Hold(name, Seconds(Take<float>(rest)));
}

// As on a screen, a positive DY drags down.
void Drag(Driver& driver, std::string_view rest) {
    // Arguments "10 40" after the name reach the driver as {10, -40}, since its y axis points the
    // other way.
    const std::string name = TakeWord(rest);
    const float right = Take<float>(rest);
    driver.Drag(name, {right, -Take<float>(rest)});
}

void Autoplay(Driver& driver, std::string_view rest) {
    const std::string goal = TakeWord(rest);
    if (goal == "battle") return void(PlayBattle(driver));
    if (goal != "index") ThrowBadValue(goal, "battle or index");
    PlayToIndex(driver, Take<int>(rest));
}

// Alone, before the launch; with SHEET INDEX FIELD VALUE, while the game runs.
void Patch(Driver& driver, std::string_view rest) {
    if (Trim(rest).empty()) return driver.ServePatches();
    // Named locals fix the reading order; C++ leaves the evaluation order of function arguments
    // open.
    const std::string sheet = TakeWord(rest);
    const int index = Take<int>(rest);
    const std::string field = TakeWord(rest);
    driver.PublishPatch(BuiltInTablesWith(sheet, index, field, TakeWord(rest)));
}

void Close(Driver& driver) {
    driver.Game().RequestClose();
    driver.Step();
}

void PrintTree(Driver& driver) {
    driver.Game();
    fmt::print("{}", DescribeTree());
}

using Rest = std::string_view;
// Lambdas here must stay without captures to convert to plain function pointers. "expect" and
// "until" share one check and differ only in how long it may take to come true.
const std::map<std::string, void (*)(Driver&, Rest)> COMMANDS{
    {"seed", [](Driver& d, Rest rest) { d.seed = Take<int>(rest); }},
    {"clock", SetClock},
    {"record", [](Driver& d, Rest rest) { d.WriteRecord(std::string(rest)); }},
    {"ads", [](Driver& d, Rest rest) { d.SetAds(TakeBehaviour<AdBehaviour>(rest)); }},
    {"purchases", [](Driver& d, Rest rest) { d.SetPurchases(TakeBehaviour<PurchaseBehaviour>(rest)); }},
    {"patch", Patch},
    {"storage", SetStorage},
    {"launch", [](Driver& d, Rest) { d.Launch(); }},
    {"kill", [](Driver& d, Rest) { d.Kill(); }},
    {"close", [](Driver& d, Rest) { Close(d); }},
    {"background", [](Driver& d, Rest) { d.Game().SetInBackground(true); }},
    {"resume", [](Driver& d, Rest) { d.Game().SetInBackground(false); }},
    {"back", [](Driver& d, Rest) { d.PressBackKey(); }},
    {"wait", [](Driver& d, Rest rest) { d.Wait(Seconds(Take<float>(rest))); }},
    {"tap", [](Driver& d, Rest rest) { d.Tap(std::string(rest)); }},
    {"hold", Hold},
    {"drag", Drag},
    {"expect", [](Driver& d, Rest rest) { Expect(d, rest, 0s); }},
    {"until", [](Driver& d, Rest rest) { Expect(d, rest, UNTIL_LIMIT); }},
    {"autoplay", Autoplay},
    {"monkey", [](Driver& d, Rest rest) { PlayMonkey(d, Take<int>(rest)); }},
    {"shot", [](Driver& d, Rest rest) { d.Screenshot(rest); }},
    {"tree", [](Driver& d, Rest) { PrintTree(d); }},
};

}  // namespace

void RunScript(Driver& driver, std::string_view script, const std::string& name) {
    int number = 0;
    for (const std::string_view line : Split(script, '\n')) {
        // Counted before blank and # lines are skipped, so numbers match the script's text.
        ++number;
        // A copy, because the error message needs the line whole.
        std::string_view rest = line;
        const std::string word = TakeWord(rest);
        if (word.empty() || word.starts_with('#')) continue;
        try {
            const auto command = COMMANDS.find(word);
            if (command == COMMANDS.end()) throw Failure("unknown command");
            command->second(driver, rest);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}\n  {}", name, number, Trim(line), error.what()));
        }
    }
}

}  // namespace play
