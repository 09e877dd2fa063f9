#pragma once

#include "lobby/rate_dialog.h"
#include "model/record/user_manager.h"

namespace lobby {

// The odds of a summon. It opens at the player's summon level for cards or for skills.
class CardPullRateDialog : public RateDialog {
public:
    CardPullRateDialog() : RateDialog(Const::PULL_RATE) {}

    void SetCard() { ShowLevel(User().GetCardSummonLevel()); }
    void SetSkill() { ShowLevel(User().GetSkillSummonLevel()); }

private:
    void ShowLevel(int level) {
        _summonLv = level;
        Refresh();
    }
};

}  // namespace lobby
