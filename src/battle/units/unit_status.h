#pragma once

#include "battle/prelude.h"
#include "model/tables/rows.h"
#include "platform/core/large_number.h"
#include "platform/scene/component.h"

namespace battle {

enum class UNIT_STATUS { HP, ATK, ATS, ATD, ATR, MVS };

// The stats of one life of a unit, before its side's multipliers. Whatever the row and the changes say, each stays
// finite and within the bounds of battle/limits.h: at least 0, and below its ceiling.
class UnitStatus : public Component {
public:
    void SetData(const UnitData& data, bool isHero);
    // Back to the stats of the row.
    void Reset();
    // By a share of the stat, and by an amount. Both throw std::out_of_range for an unknown stat.
    void AddStatusValue(UNIT_STATUS statType, float value);
    void AddStatusValue(UNIT_STATUS statType, LargeNumber value);

    const UnitData& GetData() const { return _data; }
    bool IsHero() const { return _isHero; }
    LargeNumber GetHp() const { return _hp; }
    float GetAtk() const { return _atk; }
    float GetAts() const { return _ats; }
    // The seconds from one attack to the next.
    float GetAtd() const { return _atd + 0.5f; }
    float GetAtr() const { return _atr; }
    // In world units a second.
    float GetMvs() const { return _mvs * 0.35f; }

private:
    float& FloatStat(UNIT_STATUS statType);
    void KeepInBounds();

    LargeNumber _hp;
    float _atk = 0;
    float _ats = 0;
    float _atd = 0;
    float _atr = 0;
    float _mvs = 0;
    // A copy, since the tables may be reloaded in mid-battle.
    UnitData _data;
    bool _isHero = false;
};

}  // namespace battle
