/*
 * Plays the reveal of a summon. OnEnable clears the panel, SetCardData or SetSkillData stores the
 * indexes and fills the cells, and Show reveals them in turn before it brings up okayBtn.
 */
#include "lobby/inventory/pull_result.h"

#include "model/text/item_text.h"

namespace lobby {

void PullResult::Bind(Binder& binder) {
    BIND(bg, pattern, pullItemForOne, pullCardList, okayBtn);
    BIND_HANDLERS(OnClickClose);
}

void PullResult::OnEnable() {
    okayBtn->SetActive(false);
    pullItemForOne->SetShown(false);
    for (const auto& cell : pullCardList) cell->SetShown(false);
}

void PullResult::Start() {
    // Widens a pattern that is narrower than the panel: 1500 over 1000 gives a scale of 1.5. A
    // wider one keeps its scale.
    const float shortfall = GetNode().Size().x / pattern->Size().x;
    if (shortfall > 1) pattern->scale = Vec2(shortfall);
}

void PullResult::SetResults(const std::vector<int>& indexes, const char* color) {
    bg->color = Utils::HexToColor(color);
    _pullResultList = indexes;
}

void PullResult::SetCardData(const std::vector<int>& cardIndexes) {
    SetResults(cardIndexes, "#4870A4");
    // CellCount and CellAt read the list that SetResults has just stored, so that call must come
    // first. Results beyond the number of cells are left out: with ten cells, twelve results fill
    // ten.
    for (size_t i = 0; i < CellCount(); ++i) CellAt(i).SetCardData(CardData::Get(cardIndexes[i]), false);
}

void PullResult::SetSkillData(const std::vector<int>& skillIndexes) {
    SetResults(skillIndexes, "#A4485A");
    for (size_t i = 0; i < CellCount(); ++i) CellAt(i).SetSkillData(SkillData::Get(skillIndexes[i]), false);
}

Task<> PullResult::Show() {
    // An empty result skips the loop, and the button appears at once.
    for (size_t i = 0; i < CellCount(); ++i) co_await CellAt(i).ShowPull();
    okayBtn->SetActive(true);
}

}  // namespace lobby
