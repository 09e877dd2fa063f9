#pragma once

#include "battle/game_manager.h"
#include "battle/screen/ui_manager.h"
#include "game/game_fixture.h"
#include "model/rules/skills.h"

using namespace battle;

// A real battle in which nothing happens but the skills: no waves come, and the cats stand where they are put.
class SkillFixture : public GameFixture {
protected:
    static GameManager& Battle() { return GameManager::Instance(); }

    void LaunchWith(int skill) {
        LaunchHome(fmt::format(
            R"("_timeLine": 3, "_skillList": [{{"_index": {0}, "_level": 3}}], "_equipSkillList": [{0}])", skill));
    }

    void EnterWith(int skill) {
        LaunchWith(skill);
        Play("tap OnClickBattle\nuntil scene 2.GameScene\nwait 0.1");
        HoldStill();
    }

    static void HoldStill() {
        Battle().EndTasks();
        Battle().SetGameState(GAME_STATE::PAUSE);
    }

    // A cat that outlasts any skill.
    static Cat& Put(bool isEnemy, Vec2 place) {
        Battle().CreateUnit(0, isEnemy, place, true);
        Cat& cat = dynamic_cast<Cat&>(*Battle().GetTeam(isEnemy).Members().back());
        cat.AddStatusValue(UNIT_STATUS::HP, 1);
        while (cat.GetLeftHp() < Battle().GetRefrenceUnit()->GetDamage() * 500) cat.AddStatusValue(UNIT_STATUS::HP, 1);
        return cat;
    }

    static float ValueOf(int skill) { return Utils::GetSkillOption(*SkillData::Get(skill)); }
    // The damage of one hit of the player's skill.
    static double HitOf(int skill) { return Battle().GetRefrenceUnit()->GetDamage().ToDouble() * ValueOf(skill); }

    // Whether the unit shows this sprite.
    static bool Shows(const Unit& unit, std::string_view sprite) {
        const Sprite* wanted = nullptr;
        ParseValue(sprite, wanted);
        return std::ranges::any_of(unit.GetNode().FindAllBelow<SpriteRenderer>(), [&](const SpriteRenderer* picture) {
            return picture->sprite == wanted && picture->GetNode().IsActive();
        });
    }
};
