#include "battle/units/unit_status.h"

#include <algorithm>
#include <stdexcept>

#include "battle/lineup.h"

namespace battle {
namespace {

constexpr float HERO_FACTOR = 1.3f;

}  // namespace

void UnitStatus::SetData(const UnitData& data, bool isHero) {
    _data = data;
    _isHero = isHero;
    Reset();
}

void UnitStatus::Reset() {
    _hp = _data.hp;
    _atk = _data.atk;
    if (_isHero) {
        // The weapon of a heavy unit must not lend the hero that unit's strength.
        const UnitData first = UnitRow(OwnAge(DUNGEON_TYPE::DEFAULT).units.at(0));
        _hp = LargeNumber(static_cast<double>(std::min(_data.hp, first.hp)) * HERO_FACTOR);
        _atk = std::min(_data.atk, first.atk) * HERO_FACTOR;
    }
    _ats = 1;
    _atd = _data.atd;
    _atr = _data.atr;
    _mvs = _data.mvs;
}

void UnitStatus::AddStatusValue(UNIT_STATUS statType, float value) {
    if (statType == UNIT_STATUS::HP) {
        _hp += _hp * value;
    } else {
        float& stat = FloatStat(statType);
        stat += stat * value;
    }
}

void UnitStatus::AddStatusValue(UNIT_STATUS statType, LargeNumber value) {
    if (statType == UNIT_STATUS::HP) {
        _hp += value;
    } else {
        FloatStat(statType) += static_cast<float>(value.ToDouble());
    }
}

float& UnitStatus::FloatStat(UNIT_STATUS statType) {
    switch (statType) {
        case UNIT_STATUS::ATK: return _atk;
        case UNIT_STATUS::ATS: return _ats;
        case UNIT_STATUS::ATD: return _atd;
        case UNIT_STATUS::ATR: return _atr;
        case UNIT_STATUS::MVS: return _mvs;
        default: throw std::out_of_range("statType");
    }
}

}  // namespace battle
