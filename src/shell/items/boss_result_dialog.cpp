/*
 * Fills a grid with one hidden cell per index of dropped equipment, then reveals the cells in
 * turn; SetData has to run before Show, which walks the cells it made.
 */
#include "shell/items/boss_result_dialog.h"

#include "platform/scene/stage.h"

namespace shell {

void BossResultDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(okayBtn, gridContent, invenItemPrefab);
}

void BossResultDialog::SetData(const std::vector<int>& indexList) {
    for (const int index : indexList) {
        auto& cell = Instantiate<InvenItem>(invenItemPrefab, gridContent.Get());
        cell.SetEquipmentData(EquipmentData::Get(index), false);
        cell.SetShown(false);
        _resultList.emplace_back(cell);
    }
}

Task<> BossResultDialog::Show() {
    for (const Ref<InvenItem>& cell : _resultList) co_await cell->ShowPull();
    // Reached once the last reveal ends, or at once without cells.
    okayBtn->SetActive(true);
}

}  // namespace shell
