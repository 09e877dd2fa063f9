#pragma once

#include "lobby/prelude.h"
#include "shell/items/inven_item.h"

namespace lobby {

// Reveals what a summon gave: one big cell, or ten one after the other. Activate it, fill it, then Show it.
class PullResult : public Component {
public:
    // Both throw std::out_of_range for an index without a row.
    void SetCardData(const std::vector<int>& cardIndexes);
    void SetSkillData(const std::vector<int>& skillIndexes);
    Task<> Show();
    void OnClickClose() { SetShown(false); }

protected:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Start() override;

private:
    void SetResults(const std::vector<int>& indexes, const char* color);
    size_t CellCount() const { return std::min(_pullResultList.size(), pullCardList.size()); }
    InvenItem& CellAt(size_t i) const { return _pullResultList.size() == 1 ? *pullItemForOne : *pullCardList[i]; }

    Ref<Image> bg;
    Ref<Node> pattern;
    Ref<InvenItem> pullItemForOne;
    std::vector<Ref<InvenItem>> pullCardList;
    Ref<Node> okayBtn;

    std::vector<int> _pullResultList;
};

}  // namespace lobby
