#pragma once

#include "lobby/prelude.h"
#include "platform/core/large_number.h"
#include "platform/ui/text.h"
#include "shell/widgets/default_button.h"

namespace lobby {

// Sells the second or the third unit of the player's age.
class UnitUnLockCard : public Component {
public:
    void RefreshUI();
    void OnClickUnitUnlock();
    Task<> ShowCheckAnim();
    // It is called with the card's index after an unlock.
    void SetRefreshAction(std::function<void(int)> action) { _refreshAction = std::move(action); }
    int GetIndex() const { return index; }
    std::optional<int> Index() const override { return index; }

protected:
    void Bind(Binder& binder) override;
    void Start() override { RefreshUI(); }

private:
    LargeNumber Price() const;

    int index = 1;
    Ref<Text> unitName;
    Ref<DefaultButton> unitUnLockBtn;
    Ref<Node> unitUnLockCheck;
    Ref<Text> unitUpgradeCostText;

    std::function<void(int)> _refreshAction;
};

}  // namespace lobby
