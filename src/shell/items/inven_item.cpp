/*
 * Shows a card, a skill or a piece of equipment in one cell. Each data setter keeps its row, draws
 * the picture and hands index and rarity to Show, which paints the cell and refreshes its numbers.
 * Level and copies are not kept here: they are read from the player's records by type and index,
 * so a refresh picks up any change. ShowPull plays the reveal of a cell that has been filled
 * already.
 */
#include "shell/items/inven_item.h"

#include <algorithm>

#include "model/record/user_manager.h"
#include "model/text/item_text.h"
#include "platform/anim/tween.h"
#include "shell/sound/ts_manager.h"
#include "shell/sp_manager.h"

namespace shell {
namespace {

// COMMON and any rarity not listed share the grey.
const char* PatternColorOf(RARITY rarity) {
    switch (rarity) {
        case RARITY::RARE: return "#85DF9D";
        case RARITY::EPIC: return "#94D4E8";
        case RARITY::LEGEND: return "#C9ADD1";
        case RARITY::MYTHIC: return "#F8C55E";
        default: return "#D5D5D5";
    }
}

// All three arguments are evaluated before one is picked, so Progress looks the index up in all
// three records and drops two results. T is deduced once, so the arguments must agree in type. The
// result may refer to a temporary: use it within the same expression.
template <class T>
T&& Pick(INVEN_TYPE type, T&& card, T&& skill, T&& equipment) {
    return std::forward<T>(type == INVEN_TYPE::CARD ? card : type == INVEN_TYPE::SKILL ? skill : equipment);
}

}  // namespace

void InvenItem::Bind(Binder& binder) {
    BIND(frame, typeFrame, typeIcon, pattern, backIcon, icon, lvText, countText, progressBarObj, progress);
    BIND(newIcon, upIcon, shineObj, whiteCurtain, equipFrame);
    BIND_HANDLERS(OnClickCard);
}

void InvenItem::SetCardData(RowPtr<CardData> data, bool showProgress) {
    _cardData = std::move(data);
    icon->sprite = SpManager::Instance().GetCardIcon(_cardData->index);
    Show(INVEN_TYPE::CARD, _cardData->index, _cardData->rarity, showProgress);
}

void InvenItem::SetSkillData(RowPtr<SkillData> data, bool showProgress) {
    _skillData = std::move(data);
    icon->sprite = SpManager::Instance().GetSkillIcon(_skillData->index);
    Show(INVEN_TYPE::SKILL, _skillData->index, _skillData->rarity, showProgress);
}

void InvenItem::SetEquipmentData(RowPtr<EquipmentData> data, bool showProgress) {
    _equipmentData = std::move(data);
    ShowEquipmentPicture(*_equipmentData, *icon, *backIcon);
    Show(INVEN_TYPE::EQUIPMENT, _equipmentData->index, _equipmentData->rarity, showProgress);
}

// Type and index are stored and the bar is switched before Refresh, because Progress reads the
// first two and SetUI skips the copies while the bar is off.
void InvenItem::Show(INVEN_TYPE type, int index, RARITY rarity, bool showProgress) {
    _invenType = type;
    _index = index;
    _rarity = rarity;
    pattern->color = Utils::HexToColor(PatternColorOf(rarity)).WithAlpha(0.8f);
    frame->GetNode().Get<Image>().sprite = RarityFrame(rarity);
    progressBarObj->SetActive(showProgress);
    Refresh();
}

ItemProgress InvenItem::Progress() const {
    return ItemProgress::Of(
        Pick(_invenType, User().GetCard(_index), User().GetSkill(_index), User().GetEquipment(_index)));
}

void InvenItem::Refresh() {
    const ItemProgress owned = Progress();
    SetUI(owned.level, owned.copies);
}

void InvenItem::SetUI(int level, int count) {
    const ItemProgress shown{level, count};
    lvText->SetText(shown.LevelText());
    // Without the bar only the level is written; the count and the up icon stay as they were.
    if (!progressBarObj->IsActiveSelf()) return;
    shown.ShowCopies(*countText, *progress);
    upIcon->SetActive(shown.CanLevelUp());
}

// Searches only the list of the cell's own type, so a skill does not count as new because a card
// with the same index is.
bool InvenItem::IsNewInThisPull() const {
    const UserManager& manager = UserManager::Instance();
    const std::vector<int>& gained =
        Pick(_invenType, manager.NewCardListForPull, manager.NewSkillListForPull, manager.NewEquipmentListForPull);
    return std::find(gained.begin(), gained.end(), _index) != gained.end();
}

Task<> InvenItem::ShowPull(std::function<void()> callback) {
    SetShown(true);
    const bool isNew = IsNewInThisPull();
    // A LEGEND is special even when drawn again, and a new COMMON is not, though it still gets its
    // new icon below. The comparison relies on the order in which RARITY declares its values.
    const bool isSpecial = _rarity != RARITY::COMMON && (isNew || _rarity >= RARITY::LEGEND);
    lvText->SetText(Progress().LevelText());
    newIcon->SetActive(false);
    shineObj->SetActive(false);
    GetNode().scale = Vec2(0.5f);
    // Not awaited: the growth from half size runs while a special cell already shakes.
    TweenScale(GetNode(), Vec2(1), 150ms).SetEase(Ease::OutBack);
    // Stays white through the shake of a special cell; the fade starts only after it.
    whiteCurtain->color = WHITE;
    // Equipment shares the skill sounds, since only cards are told apart.
    TSManager::Instance().PlayOneTime(std::string(_invenType == INVEN_TYPE::CARD ? "sfx_card" : "sfx_skill") +
                                      (isSpecial ? "_gacha_unique" : "_gacha_baisc"));

    if (isSpecial)
        co_await TweenShake(frame->GetNode(), 350ms, {.strength = 20, .vibrato = 100, .randomness = 90}).Finished();
    newIcon->SetActive(isNew);
    shineObj->SetActive(isSpecial);
    TweenColor(*whiteCurtain, CLEAR, 500ms);
    // A special cell has already waited 350 ms in its shake, a plain one waits 100 ms here. Both
    // go on before the 500 ms fade is over, so the next reveal can overlap it.
    if (!isSpecial) co_await Delay(100ms);
    if (callback) callback();
}

// Takes its colour from the stored rarity, so call it after a data setter.
void InvenItem::ShowEquipmentTypeIcon(const Sprite* sprite) {
    typeFrame->SetShown(true);
    typeFrame->color = Utils::GetRarityColor(_rarity);
    typeIcon->sprite = sprite;
    typeIcon->SetNativeSize();
}

// Looks the index up among the skills whatever the cell's type is, so it is for skill cells only;
// the next method is likewise for equipment.
void InvenItem::CheckSkillEquip() { equipFrame->SetActive(User().IsEquipSkill(_index)); }

void InvenItem::CheckEquipmentEquip() { equipFrame->SetActive(User().IsEquipEquipment(_index)); }

// Also makes the frame clickable, even for an empty action; a click then only plays the sound.
void InvenItem::SetOnClickCard(std::function<void(InvenItem&)> action) {
    _onClickCard = std::move(action);
    frame->interactable = true;
}

void InvenItem::OnClickCard() {
    TSManager::Instance().PlaySfx("sfx_tap");
    // A copy: the action may give the cell another.
    if (const auto action = _onClickCard) action(*this);
}

}  // namespace shell
