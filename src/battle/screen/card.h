#pragma once

#include "battle/screen/cat_for_ui.h"
#include "platform/anim/tween_animation.h"
#include "platform/ui/text.h"

namespace battle {

enum class COST_STATE { NONE, LACK, ENOUGH };

// The cat of one slot of the player's age, with its cost. In battle it is grey and still while the fish are too few;
// in any other scene it stays in colour. Only `catContainer` has to be in its markup.
class Card : public Component {
public:
    // Makes the cat, in place of any earlier one.
    void Init();
    Task<> RefreshUI();
    void CheckState(COST_STATE state);
    int GetNeedCost() const { return _needCost; }
    COST_STATE GetCostState() const { return _costState; }
    std::optional<int> Index() const override { return unitIndex; }

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    void CreatePreview();

    bool autoInit = false;
    int unitIndex = 0;
    Ref<Node> catContainer;
    Ref<Text> cost;
    int order = 1;
    float y = -100;
    Ref<TweenAnimation> activeAnim;

    int _unitId = 0;
    int _needCost = 0;
    Ref<CatForUI> _catForUI;
    COST_STATE _costState = COST_STATE::NONE;
};

}  // namespace battle
