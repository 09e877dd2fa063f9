#include "battle/units/unit_status.h"

#include <algorithm>
#include <stdexcept>

#include "battle/limits.h"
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
    KeepInBounds();
}

void UnitStatus::AddStatusValue(UNIT_STATUS statType, float value) {
    if (statType == UNIT_STATUS::HP) {
        _hp += _hp * value;
    } else {
        float& stat = FloatStat(statType);
        stat += stat * value;
    }
    KeepInBounds();
}

void UnitStatus::AddStatusValue(UNIT_STATUS statType, LargeNumber value) {
    if (statType == UNIT_STATUS::HP) {
        _hp += value;
    } else {
        FloatStat(statType) += static_cast<float>(value.ToDouble());
    }
    KeepInBounds();
}

// A speed of no number would carry the body to no place, and an attack time of no number would never end a swing.
void UnitStatus::KeepInBounds() {
    using namespace Limits;
    _hp = Amount(_hp);
    _atk = Bounded(_atk, 0, MOST_ATTACK);
    _ats = Bounded(_ats, 0, MOST_ATTACK_SPEED);
    _atd = Bounded(_atd, 0, MOST_ATTACK_TIME);
    _atr = Bounded(_atr, 0, MOST_RANGE);
    _mvs = Bounded(_mvs, 0, MOST_MOVE_SPEED);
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
