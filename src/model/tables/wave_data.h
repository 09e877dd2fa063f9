#pragma once

#include <string_view>
#include <vector>

#include "model/prelude.h"

namespace model {

struct WaveInfo {
    // In seconds, on the schedule; the waves drift later by the time that it takes to place their units.
    float SpawnTime = 0.0f;
    int Quantity = 0;
    // A position in the enemy age's `units`.
    int UnitIdx = 0;
};

// The waves of one battle, in order.
class WaveData {
public:
    WaveData() = default;
    explicit WaveData(std::vector<WaveInfo> waves) : _waves(std::move(waves)) {}

    // Reads CSV with the header SpawnTime,Quantity,UnitIdx. Throws std::invalid_argument, naming the line.
    static WaveData Parse(std::string_view csv);

    // Throws std::out_of_range.
    const WaveInfo& GetWave(int idx) const { return _waves.at(idx); }
    int GetWaveCount() const { return static_cast<int>(_waves.size()); }
    int GetEnemyCount() const;

private:
    std::vector<WaveInfo> _waves;
};

}  // namespace model
