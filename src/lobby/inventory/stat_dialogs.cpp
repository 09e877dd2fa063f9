/*
 * Fills the dialogs that list stat bonuses. Each one first has UserManager refresh the totals of
 * its source, then turns every stat it shows into a localized line through a static describing
 * function. The card, skill and hero dialogs share five fixed lines, while the research dialog
 * fills as many lines as there are bonuses to show.
 */
#include "lobby/inventory/stat_dialogs.h"

#include "lobby/inventory/owned_items.h"
#include "model/record/user_manager.h"
#include "model/text/item_text.h"
#include "platform/core/enum_names.h"
#include "platform/core/strings.h"
#include "platform/core/terms.h"

namespace lobby {
namespace {

// The text key is built from the enum's own name, so ATK gives "Desc/cs_atk_color", or
// "Desc/cs_atk" with an empty ending. Renaming a STAT_TYPE member therefore changes which text is
// looked up.
std::string StatLine(STAT_TYPE type, float bonus, const char* termEnding = "_color") {
    return Localize("Desc/cs_" + ToLower(EnumName(type)) + termEnding, {{"value", Utils::ConvertPercent(bonus)}});
}

}  // namespace

void StatTotalsDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(statAtkText, statHpText, statBaseHpText, statCpsText, statCoinText);
}

// Takes a plain function pointer, so a describer can't carry state and has to read its figures
// from UserManager.
void StatTotalsDialog::ShowTotals(std::string (*describe)(STAT_TYPE)) {
    statAtkText->SetText(describe(STAT_TYPE::ATK));
    statHpText->SetText(describe(STAT_TYPE::HP));
    statBaseHpText->SetText(describe(STAT_TYPE::BASE_HP));
    statCpsText->SetText(describe(STAT_TYPE::CPS));
    statCoinText->SetText(describe(STAT_TYPE::COIN));
}

void StatInfoDialog::SetCard() {
    // The refresh comes before ShowTotals, which reads the totals at once and doesn't follow later
    // changes.
    UserManager::Instance().RefreshCardStat();
    ShowTotals(GetCardDesc);
}

void StatInfoDialog::SetSkill() {
    UserManager::Instance().RefreshSkillStat();
    ShowTotals(GetSkillDesc);
}

std::string StatInfoDialog::GetCardDesc(STAT_TYPE type) {
    return StatLine(type, UserManager::Instance().GetCardStatus(type));
}

std::string StatInfoDialog::GetSkillDesc(STAT_TYPE type) {
    return StatLine(type, UserManager::Instance().GetSkillStatus(type));
}

void HeroInfoDialog::Bind(Binder& binder) {
    StatTotalsDialog::Bind(binder);
    BIND(equipStatText);
}

void HeroInfoDialog::Start() {
    StatTotalsDialog::Start();
    UserManager::Instance().RefreshEquipmentStat();
    std::string lines;
    // The order of the slots is the order of the lines. An empty slot is skipped, and the break
    // goes in only before a later line, so a hero who wears just a hat gets one line with no blank
    // ones above it.
    for (const char* slotKey : {Const::HERO_WEAPON, Const::HERO_CAT, Const::HERO_HAT}) {
        if (const auto piece = WornPiece(slotKey)) lines += (lines.empty() ? "" : "\n") + GetEquipStatDesc(*piece);
    }
    equipStatText->SetText(lines);
    ShowTotals(GetSubStatDesc);
}

std::string HeroInfoDialog::GetEquipStatDesc(const EquipmentData& data) {
    return StatLine(data.equip_stat, StatOrZero(Utils::GetEquipmentStatSum(data, true), data.equip_stat));
}

std::string HeroInfoDialog::GetSubStatDesc(STAT_TYPE type) {
    return StatLine(type, UserManager::Instance().GetEquipmentStatus(type));
}

void ResearchStatInfoDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(statTextList);
}

void ResearchStatInfoDialog::Start() {
    BaseDialog::Start();
    UserManager& manager = UserManager::Instance();
    manager.RefreshResearchStat();
    size_t line = 0;
    for (const auto& [type, name] : EnumMembers<STAT_TYPE>()) {
        // A stat without a positive bonus takes no line.
        if (type == STAT_TYPE::NONE || manager.GetResearchStatus(type) <= 0) continue;
        Text& text = *statTextList.at(line++);
        text.SetText(GetSubStatDesc(type));
        // The text's parent is switched on, not just the text. Lines that get no stat are left as
        // the template has them.
        text.GetNode().Parent()->SetActive(true);
    }
}

std::string ResearchStatInfoDialog::GetSubStatDesc(STAT_TYPE type) {
    return StatLine(type, UserManager::Instance().GetResearchStatus(type), "");
}

}  // namespace lobby
