#pragma once

#include "lobby/prelude.h"
#include "model/tables/rows.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace lobby {

using ResearchAction = std::function<void(RESEARCH_TYPE type, const RowPtr<ResearchData>& data, bool isEnable)>;

// One branch of a tier of the research tree, with its lines to the tier below. A locked one can be tapped too.
class ResearchStamp : public Component {
public:
    void SetStamp(RESEARCH_TYPE type, RowPtr<ResearchData> data, ResearchAction callback = {});
    void RefreshUI();
    STAT_TYPE GetStatType() const { return GetStatType(*_data, _type); }
    static STAT_TYPE GetStatType(const ResearchData& data, RESEARCH_TYPE type) { return data.StatOf(type); }
    RESEARCH_TYPE GetResearchType() const { return _type; }

    // The rows above and below are null at the ends of the tree.
    void Check(const ResearchData* beforeData, const ResearchData* nextData);
    void CheckNext(const ResearchData* nextData);
    void CheckBefore(const ResearchData* beforeData);
    void Enable();
    void Disable();

    // A branch that the row lacks counts as maxed, once any of the row's has been levelled.
    static bool IsMaxLevel(const ResearchData& data, RESEARCH_TYPE type);
    bool IsMaxLevel() const { return IsMaxLevel(*_data, _type); }
    void OnClick();

protected:
    void Bind(Binder& binder) override;

private:
    bool IsOpenedBy(const ResearchData& above) const;
    void TintLines(Color color);

    Ref<Image> bgImage;
    Ref<Image> iconImage;
    Ref<Text> levelText;
    Ref<Image> leftLine;
    Ref<Image> centerLine;
    Ref<Image> rightLine;
    const Sprite* disableBg = nullptr;
    const Sprite* enableBg = nullptr;
    const Sprite* maxEnableBg = nullptr;
    Material grayScaleMat = Material::Grey;
    Color lineColor;

    bool _isEnable = false;
    RowPtr<ResearchData> _data;
    RESEARCH_TYPE _type = RESEARCH_TYPE::LEFT;
    ResearchAction _onClickAction;
};

}  // namespace lobby
