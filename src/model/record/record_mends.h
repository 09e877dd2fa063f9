#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/record/user_data.h"

// A record that comes from the disk may hold what no build of the game writes: a hand edit, an older build, a clock
// once set ahead. What each function here changes is told in one line a field, naming it ("_timeLine -1 became 0"),
// for the caller to log.
namespace model {

// Brings every field of a loaded record, after its Init, within what the tables and the formulas can play with: ages,
// enemy ages and the time line within what the tables hold, item levels within 1 and the top level, upgrade levels
// within what their prices reach finitely, and the currencies and counts of MendAmounts; its stamps are left to
// PullBackStamps. An equipped skill or a worn piece that no row names is left as it is: its slot shows empty, and a
// table that names it again puts it back.
std::vector<std::string> MendLoadedRecord(UserData& record);

// Currencies and counts finite and at least 0, and the boost's seconds too. The gems are those in memory, and their
// saved copy follows them.
std::vector<std::string> MendAmounts(UserData& record);

// A stamp later than `now` is pulled back to it, so that a cool-down lasts at most its own length and a day's
// counters renew on the next day of the clock as it is now. The game does so as it loads the record, as it comes back
// from the background and at the first frame after the clock was put back.
std::vector<std::string> PullBackStamps(UserData& record, UtcTime now);

// Logs each line as a fault, with when it was mended ("as loaded").
void LogMends(std::string_view when, const std::vector<std::string>& lines);
// Logs each line of PullBackStamps as a warning: a clock put back is the player's or the system's to do, and no fault
// of the record.
void LogPulledBackStamps(std::string_view when, const std::vector<std::string>& lines);

}  // namespace model
