#pragma once

#include "lobby/inventory/list_layout.h"
#include "lobby/inventory/research_item.h"

namespace lobby {

// The research tab: a tier for each row of the table, the milk that pays for levels, and the reset that gives it back.
class InvenResearchFragment : public Component {
public:
    Task<> RefreshUI();
    void OnClickResearchItem(RESEARCH_TYPE type, const RowPtr<ResearchData>& data, bool enable);
    void OnClickReset();
    void OnClickInfo();

protected:
    void Bind(Binder& binder) override;
    void Awake() override { _layout.Take(*scrollContent); }
    void Start() override;

private:
    // Makes the tier when the tree first grows that deep.
    ResearchItem& TierAt(size_t position);

    Ref<Node> scrollContent;
    Ref<Text> canCount;
    Ref<Text> resertPrice;
    TemplateKey researchItemPrefab;
    TemplateKey researchInfoDialogPrefab;
    TemplateKey researchStatInfoDialogPrefab;

    std::vector<Ref<ResearchItem>> _researchList;
    ListLayout _layout;
};

}  // namespace lobby
