#pragma once

#include "lobby/inventory/research_stamp.h"

namespace lobby {

// One tier of the research tree.
class ResearchItem : public Component {
public:
    // The rows above and below are null at the ends of the tree.
    void SetData(RowPtr<ResearchData> beforeData, RowPtr<ResearchData> data, RowPtr<ResearchData> nextData);
    void RefreshUI();
    void SetOnClickAction(ResearchAction action) { _onClickAction = std::move(action); }
    void OnClickResearch(RESEARCH_TYPE type, const RowPtr<ResearchData>& data, bool enable);

protected:
    void Bind(Binder& binder) override { BIND(leftStamp, centerStamp, rightStamp); }

private:
    void ShowBranch(ResearchStamp& stamp, RESEARCH_TYPE type);

    Ref<ResearchStamp> leftStamp;
    Ref<ResearchStamp> centerStamp;
    Ref<ResearchStamp> rightStamp;

    RowPtr<ResearchData> _beforeData;
    RowPtr<ResearchData> _data;
    RowPtr<ResearchData> _nextData;
    ResearchAction _onClickAction;
};

}  // namespace lobby
