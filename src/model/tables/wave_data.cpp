/*
 * Turns the CSV text of a battle's waves into a WaveData and counts their enemies. Parse checks
 * the header and passes each line that is not blank to ParseWave, whose empty answer becomes an
 * exception, so one bad line refuses the whole text.
 */
#include "model/tables/wave_data.h"

#include <fmt/core.h>

#include <stdexcept>

#include "model/tables/cells.h"
#include "platform/core/strings.h"

namespace model {

namespace {

constexpr std::string_view HEADER = "SpawnTime,Quantity,UnitIdx";

// "1.5,10,2" gives a wave at 1.5 seconds with 10 of unit 2. "1.5,10" and "1.5,x,2" give nothing;
// zeros are accepted.
std::optional<WaveInfo> ParseWave(std::string_view line) {
    const auto cells = Split(line, ',');
    if (cells.size() != 3) return std::nullopt;
    // A cell that is no number is as wrong as a negative one.
    const WaveInfo wave{ParseFloatCell(cells[0]).value_or(-1.0f), ParseIntCell(cells[1]).value_or(-1),
                        ParseIntCell(cells[2]).value_or(-1)};
    if (wave.SpawnTime < 0.0f || wave.Quantity < 0 || wave.UnitIdx < 0) return std::nullopt;
    return wave;
}

}  // namespace

WaveData WaveData::Parse(std::string_view csv) {
    const auto lines = Split(csv, '\n');
    if (lines.empty() || Trim(lines[0]) != HEADER) {
        throw std::invalid_argument(fmt::format("line 1: expected {}", HEADER));
    }
    std::vector<WaveInfo> waves;
    for (size_t i = 1; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so the line number in the message fits the
        // text.
        if (Trim(lines[i]).empty()) continue;
        const std::optional<WaveInfo> wave = ParseWave(lines[i]);
        if (!wave) throw std::invalid_argument(fmt::format("line {}: expected three numbers, none negative", i + 1));
        waves.push_back(*wave);
    }
    return WaveData(std::move(waves));
}

int WaveData::GetEnemyCount() const {
    int count = 0;
    for (const WaveInfo& wave : _waves) count += wave.Quantity;
    return count;
}

}  // namespace model
