/*
 * Edits the player's record straight from buttons. The steppers go through Change, which keeps a
 * field within its bounds, saves and redraws the labels, while the grants add to the record and
 * save. The card, skill and equipment grants also close the dialog through SaveAndClose.
 */
#include "shell/settings/cheat_dialog.h"

#include <fmt/core.h>

#include <climits>

#include "model/constants.h"
#include "model/record/user_manager.h"
#include "model/rules/prices.h"
#include "platform/scene/stage.h"
#include "shell/scene_stack.h"

namespace shell {
namespace {

constexpr int ALL_ENEMIES_BEATEN = UserData::TOP_MAX_ENEMY_AGE;
constexpr int MILK_REWARD = 2201;
constexpr int LAST_PLAYER_SKILL = 10000;

void Save() { UserManager::Instance().TrySave(); }

}  // namespace

void CheatDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(timeLineText, myAgeText, enemyAgeText);
    BIND_HANDLERS(PrevTimeLine, NextTimeLine, PrevAge, NextAge, PreveEnemyAge, NextEnemyAge);
    BIND_HANDLERS(AddCoin, AddGem, AddMilk, AllCard, AllSkill, AllEquipments);
}

void CheatDialog::Start() {
    BaseDialog::Start();
    Refresh();
}

void CheatDialog::OnDestroy() {
    if (UserManager::Instance().HasUserData()) {
        // A maximum of 3 sets the enemy age to 2. The cap keeps the result at ENEMY_AGE_MAX_COUNT
        // - 1 or lower, however high the maximum was stepped.
        User().SetEnemyAge(std::min(User().GetMaxEnemyAge(), Const::ENEMY_AGE_MAX_COUNT) - 1);
    }
    // Cleared before the load, so that a back press in the new main scene can't return to a scene
    // entered before the changes.
    SceneStack::Instance().Clear();
    LoadScene(MAIN_SCENE);
    BaseDialog::OnDestroy();
}

void CheatDialog::Refresh() {
    const int enemyAge = User().GetMaxEnemyAge();
    // The time line and the player's age are stored from 0 and shown from 1, but the maximum enemy
    // age is shown as stored.
    timeLineText->SetText(fmt::format("타임라인 - {}", User().GetTimeLine() + 1));
    myAgeText->SetText(fmt::format("내 시대 - {}", User().GetMyAge() + 1));
    enemyAgeText->SetText(enemyAge >= ALL_ENEMIES_BEATEN ? "시대 올 클리어" : fmt::format("적 시대 - {}", enemyAge));
}

void CheatDialog::Change(int& field, int step, int lowest, int highest) {
    // Only the bound in the direction of the step is tested, so a value beyond the range can still
    // be stepped back: with bounds 1 and 5, a 7 refuses +1 but goes to 6 on -1. A refused step
    // neither saves nor redraws.
    if (step < 0 ? field <= lowest : field >= highest) return;
    field += step;
    Save();
    Refresh();
}

void CheatDialog::PrevTimeLine() { Change(User()._timeLine, -1, 0, INT_MAX); }

// With INT_MAX as the top, Change refuses the step before the addition could overflow.
void CheatDialog::NextTimeLine() { Change(User()._timeLine, +1, 0, INT_MAX); }

void CheatDialog::PrevAge() { Change(User()._myAge, -1, 0, Const::AGE_MAX_COUNT); }

void CheatDialog::NextAge() { Change(User()._myAge, +1, 0, Const::AGE_MAX_COUNT); }

void CheatDialog::PreveEnemyAge() { Change(User()._maxEnemyAge, -1, 1, ALL_ENEMIES_BEATEN); }

void CheatDialog::NextEnemyAge() { Change(User()._maxEnemyAge, +1, 1, ALL_ENEMIES_BEATEN); }

void CheatDialog::AddCoin() {
    User().AddCoin(Utils::GetCoinPerEnemyKill(0, User().GetEnemyAge()) * 10);
    Save();
}

void CheatDialog::AddGem() {
    User().AddGem(10000);
    Save();
}

void CheatDialog::AddMilk() {
    for (int i = 0; i < 10; ++i) UserManager::Instance().SaveReaward(MILK_REWARD);
    Save();
}

void CheatDialog::AllCard() {
    for (const auto& card : CardDataList()) User().AddCard(card->index, 1);
    SaveAndClose();
}

void CheatDialog::AllSkill() {
    for (const auto& skill : SkillDataList()) {
        if (skill->index <= LAST_PLAYER_SKILL) User().AddSkill(skill->index, 1);
    }
    SaveAndClose();
}

void CheatDialog::AllEquipments() {
    for (const auto& piece : EquipmentDataList()) User().AddEquipment(piece->index, 1);
    SaveAndClose();
}

void CheatDialog::SaveAndClose() {
    // Saved first, because the close leads to OnDestroy and its scene load.
    Save();
    OnClickClose();
}

}  // namespace shell
