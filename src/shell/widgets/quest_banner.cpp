/*
 * Shows the user's current quest and pays out its gems on a tap. RefreshUI redraws the banner from
 * the quest record, and OnClickClear pays, moves the quest on and redraws. When no row is left for
 * the quest, Hide and FinishParticle share the work of taking the banner away.
 */
#include "shell/widgets/quest_banner.h"

#include "model/record/events.h"
#include "model/record/gains.h"
#include "model/record/user_manager.h"
#include "model/text/alphabetic_notation.h"
#include "model/text/item_text.h"
#include "platform/core/terms.h"

namespace shell {
namespace {

std::string Describe(const MyQuest& quest, QUEST_TYPE type) {
    const std::string term = "Desc/" + ToLower(EnumName(type));
    // These two have no progress to show, so their text takes no count.
    if (type == QUEST_TYPE::UNLOCK_UNIT_1 || type == QUEST_TYPE::UNLOCK_UNIT_2) return Localize(term);
    return Localize(term, {{"count", ToAlphabet(quest.GetCount()) + "/" + ToAlphabet(quest.GetMaxCount())}});
}

RowPtr<RewardData> RewardOf(const MyQuest& quest) {
    return RewardData::Get(QuestData::Get(quest.GetIndex())->reward_id);
}

}  // namespace

void QuestBanner::Bind(Binder& binder) {
    BIND(btn, titleText, contentText, rewardText, clearIcon, redDot, gemParticle, gemParticleTarget, enableSprite);
    BIND_HANDLERS(OnClickClear, AddGem, FinishParticle);
}

void QuestBanner::Start() {
    // The sprite set in the scene serves as the look of an unfinished quest. It must be kept
    // before RefreshUI, which may replace it.
    _disableSprite = btn->GetNode().Get<Image>().sprite;
    btn->interactable = User().GetQuest().IsClear();
    RefreshUI();
}

void QuestBanner::RefreshUI() {
    const MyQuest& quest = User().GetQuest();
    const RowPtr<QuestData> row = QuestData::Find(quest.GetIndex());
    if (!row) return Hide();

    btn->SetShown(true);
    const bool isClear = quest.IsClear();
    titleText->color = Utils::HexToColor(isClear ? "#61C98F" : "#D8B3A2");
    contentText->SetText(Describe(quest, row->quest_type));
    rewardText->SetText(std::to_string(RewardOf(quest)->amount));
    clearIcon->SetActive(isClear);
    redDot->SetActive(isClear);
    btn->GetNode().Get<Image>().sprite = isClear ? enableSprite : _disableSprite;
}

void QuestBanner::OnClickClear() {
    MyQuest& quest = User().GetQuest();
    if (!quest.IsClear()) return;
    _flight.Launch(*gemParticle, *gemParticleTarget);
    // The reward is looked up through the quest's present index, so it has to be read and paid
    // before ClearQuest.
    const RowPtr<RewardData> reward = RewardOf(quest);
    // Gems, whatever the row's kind.
    if (IsGain(*reward)) User().AddGem(reward->amount);
    quest.ClearQuest();
    RefreshUI();
    DisableTouch();
    Utils::SendEventWithFirst("quest", {"index", std::to_string(quest.GetIndex())});
}

// The gems of the chain's last quest fly out of the banner, so only its face goes before they have landed.
void QuestBanner::Hide() {
    if (gemParticle->IsShown()) return btn->SetShown(false);
    SetShown(false);
}

// Completes what Hide put off: if the quest has no row by now, the whole banner goes.
void QuestBanner::FinishParticle() {
    gemParticle->SetShown(false);
    if (!QuestData::Find(User().GetQuest().GetIndex())) SetShown(false);
}

Task<> QuestBanner::DisableTouch() {
    btn->interactable = false;
    // A second and a half without taps follows each claim; then the button obeys whichever quest
    // is current.
    co_await Delay(1500ms);
    btn->interactable = User().GetQuest().IsClear();
}

}  // namespace shell
