// What a tap on a skill slot, or the skill frame of a boss, puts on the field.

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/pool_manager.h"
#include "battle/screen/ui_manager.h"
#include "battle/skills/effects.h"
#include "battle/skills/skill.h"
#include "battle/units/boss.h"
#include "model/record/user_manager.h"
#include "model/rules/skills.h"
#include "platform/core/log.h"
#include "shell/sound/ts_manager.h"

namespace battle {
namespace {

// The skills that are cast in a way of their own.
constexpr int CLAW_SPIN = 5;
constexpr int GUST = 6;
constexpr int FISH_CATCH = 9;
constexpr int FISHING_FRENZY = 14;
constexpr int KITTEN_CALL = 15;
constexpr int BIG_BROTHER = 17;
constexpr int METEOR_SHOWER = 20;

constexpr float FRENZY_SECONDS = 20;
constexpr int METEOR_COUNT = 20;
// Kittens and the big brother all appear at this one spot, whatever the number of units already on
// the field.
const Vec2 SUMMON_POSITION(-4.65f, 0.15f);

SkillData SkillRow(int index) { return *SkillDataMap().at(index); }

// The reference unit acts as the caster of a tapped skill: Strike multiplies its damage, and its
// side decides which team counts as own.
void HandOver(Node& object, const SkillData& row) {
    object.Get<Skill>().SetData(*GameManager::Instance().GetRefrenceUnit(), row);
}

// The row comes by value, so that the coroutine keeps its own copy over the wait.
Task<> CastOnField(SkillData row) {
    const Ref<Node> object = co_await ShowEffect(row.effect_key);
    HandOver(*object, row);
}

// Fighters() hands out a copy of the list, so units may join or leave while an effect is awaited.
Task<> CastOnEach(const Team& team, SkillData row) {
    for (const Ref<Unit>& member : team.Fighters()) {
        const Ref<Node> object = co_await ShowEffectOn(row.effect_key, member);
        HandOver(*object, row);
    }
}

void CatchFish(float seconds) {
    TSManager::Instance().PlaySfx("sfx_skill_9");
    // The value counts seconds of income, cut to whole fish but at least one: 2.5 a second over 3
    // seconds is 7.5, so 7 fish, while 0.4 over 2 seconds still gives 1.
    UIManager::Instance().ShowAdReward(std::max(1, static_cast<int>(GameManager::Instance().GetCPS() * seconds)));
    ShowEffect("skill_9_effect");
}

void StartFrenzy(float value) {
    GameManager::Instance().SetCpsUpLeftTime(FRENZY_SECONDS, value);
    ShowEffect("skill_14_effect");
}

Task<> Summon(int unitIndex, float strength) {
    co_await GameManager::Instance().CreateUnit(unitIndex, false, SUMMON_POSITION, true, strength);
}

Task<> CallKittens(float strength) {
    TSManager::Instance().PlayOneTime("sfx_skill_15_event");
    ShowEffect("skill_15_effect");
    for (int i = 0; i < 2; ++i) co_await Summon(GameManager::Instance().GetMyAgeData().units.at(0), strength);
}

Task<> CallBigBrother(float strength) {
    TSManager::Instance().PlayOneTime("sfx_skill_17_event");
    ShowEffect("skill_17_effect");
    const std::vector<int>& units = GameManager::Instance().GetMyAgeData().units;
    // The last unit of the age. The list must not be empty, or at() throws.
    co_await Summon(units.at(units.size() - 1), strength);
}

// After the lead of 250 ms the twenty meteors take at least 20 times 500 ms, which is 10 seconds.
// SetData runs for each, so each draws its own place.
Task<> RainMeteors(SkillData row) {
    co_await ShowEffect("skill_20_effect");
    co_await Delay(250ms);
    for (int i = 0; i < METEOR_COUNT; ++i) {
        co_await CastOnField(row);
        co_await NextFrame();
        TSManager::Instance().PlayOneTime("sfx_skill_20_event");
        co_await Delay(500ms);
    }
}

}  // namespace

Task<> UIManager::OnClickSkill(int slotIndex) {
    const RowPtr<SkillData> equipped = Utils::GetEquippedSkill(slotIndex);
    if (!equipped) {
        LogDebug("Skill slot {} is empty", slotIndex);
        co_return;
    }
    // Copied before the first wait, since the tables may be reloaded while this flow sleeps.
    const SkillData row = *equipped;
    const float value = SkillStrength(row);
    GameManager& game = GameManager::Instance();
    // A tap that comes before the reference unit exists is held back, not dropped: HandOver
    // dereferences that unit.
    co_await Until([&game] { return game.GetRefrenceUnit() != nullptr; });

    switch (row.index) {
        case CLAW_SPIN: co_return co_await CastOnEach(game.GetPlayerTeam(), row);
        // A gust has to hang below a unit, because Skill_6 finds its target through the node's
        // parent.
        case GUST: co_return co_await CastOnEach(game.GetEnemyTeam(), row);
        case FISH_CATCH: co_return CatchFish(value);
        case FISHING_FRENZY: co_return StartFrenzy(value);
        case KITTEN_CALL: co_return co_await CallKittens(value);
        case BIG_BROTHER: co_return co_await CallBigBrother(value);
        case METEOR_SHOWER: co_return co_await RainMeteors(row);
        default: co_return co_await CastOnField(row);
    }
}

void Boss::EventSkill() {
    if (GetSkillIndex() == 0) return;
    const SkillData row = SkillRow(GetSkillIndex());
    // Here the boss itself is the caster, so its own damage counts and the sides are seen from it.
    PoolManager::Instance().GetEtcFromPool(row.effect_key).Get<Skill>().SetData(*this, row);
}

}  // namespace battle
