/*
 * Draws one branch of a research row and works out from the player's record whether it is open.
 * SetStamp has to run first, because it stores the type and row that the rest reads. Check then
 * shows the lines toward the next row and picks the open or locked look from the row above. The
 * resulting flag travels with each tap to the callback.
 */
#include "lobby/inventory/research_stamp.h"

#include <fmt/core.h>

#include "model/record/user_manager.h"
#include "model/text/item_text.h"
#include "shell/sound/ts_manager.h"
#include "shell/sp_manager.h"

namespace lobby {
namespace {

using enum RESEARCH_TYPE;

bool Has(const ResearchData& row, RESEARCH_TYPE branch) { return row.StatOf(branch) != STAT_TYPE::NONE; }

}  // namespace

void ResearchStamp::Bind(Binder& binder) {
    BIND(bgImage, iconImage, levelText, leftLine, centerLine, rightLine);
    BIND(disableBg, enableBg, maxEnableBg, grayScaleMat, lineColor);
    BIND_HANDLERS(OnClick);
}

void ResearchStamp::SetStamp(RESEARCH_TYPE type, RowPtr<ResearchData> data, ResearchAction callback) {
    _type = type;
    _data = std::move(data);
    _onClickAction = std::move(callback);
    // A branch without a stat keeps the icon it had, as there is no stat to look one up by.
    if (Has(*_data, _type)) iconImage->sprite = SpManager::Instance().GetResearchIcon(GetStatType());
    RefreshUI();
}

// Rewrites the level text alone. The background, tints and open state change only through Check,
// so a level gained needs both.
void ResearchStamp::RefreshUI() {
    levelText->SetText(
        fmt::format("{}/{}", User().GetResearchLevel(_data->index, _type), Utils::GetResearchMaxLevel(GetStatType())));
}

void ResearchStamp::Check(const ResearchData* beforeData, const ResearchData* nextData) {
    CheckNext(nextData);
    CheckBefore(beforeData);
}

// Lines are only switched on here, so how they start is up to the template.
void ResearchStamp::CheckNext(const ResearchData* nextData) {
    if (!nextData) return;
    if (Has(*nextData, _type)) centerLine->SetShown(true);
    if (!Has(*nextData, CENTER)) return;

    if (_type != CENTER) {
        // A side that ends here joins the middle.
        if (!Has(*nextData, _type)) (_type == LEFT ? rightLine : leftLine)->SetShown(true);
    } else if (!Has(*_data, LEFT) && !Has(*_data, RIGHT)) {
        // A lone middle fans out.
        if (Has(*nextData, LEFT)) leftLine->SetShown(true);
        // Example: a row with only CENTER above a row with all three branches shows all three
        // lines of its one stamp.
        if (Has(*nextData, RIGHT)) rightLine->SetShown(true);
    }
}

void ResearchStamp::CheckBefore(const ResearchData* beforeData) {
    if (!beforeData || IsOpenedBy(*beforeData)) {
        Enable();
    } else {
        Disable();
    }
}

bool ResearchStamp::IsOpenedBy(const ResearchData& above) const {
    // A side branch follows the same side of the row above. LEFT stands for both sides in this
    // test: without it, the centre above has to be maxed instead.
    if (_type != CENTER) return IsMaxLevel(above, Has(above, LEFT) ? _type : CENTER);
    const bool isSideMaxed = IsMaxLevel(above, LEFT) || IsMaxLevel(above, RIGHT);
    if (!Has(above, CENTER)) return isSideMaxed;
    // The sides count only if the row has both, because a missing side passes IsMaxLevel once the
    // row has a record. Example: above has only CENTER, at 3 of 5. Both sides then pass as maxed,
    // yet the branch stays locked until CENTER reaches 5.
    return IsMaxLevel(above, CENTER) || (Has(above, LEFT) && Has(above, RIGHT) && isSideMaxed);
}

bool ResearchStamp::IsMaxLevel(const ResearchData& data, RESEARCH_TYPE type) {
    const MyResearch* record = User().GetResearch(data.index);
    return record && record->GetLevel(type) >= Utils::GetResearchMaxLevel(data.StatOf(type));
}

void ResearchStamp::Enable() {
    _isEnable = true;
    iconImage->material = Material::Default;
    levelText->color = Utils::HexToColor("#FFF6DF");
    // Being maxed matters only for an open branch; Disable uses the plain line colour without
    // asking.
    bgImage->sprite = IsMaxLevel() ? maxEnableBg : enableBg;
    TintLines(IsMaxLevel() ? Utils::HexToColor("#F8C55E") : lineColor);
}

void ResearchStamp::Disable() {
    _isEnable = false;
    iconImage->material = grayScaleMat;
    levelText->color = Utils::HexToColor("#7A6554");
    bgImage->sprite = disableBg;
    TintLines(lineColor);
}

void ResearchStamp::TintLines(Color color) { leftLine->color = centerLine->color = rightLine->color = color; }

void ResearchStamp::OnClick() {
    TSManager::Instance().PlaySfx("sfx_tap");
    if (_onClickAction) _onClickAction(_type, _data, _isEnable);
}

}  // namespace lobby
