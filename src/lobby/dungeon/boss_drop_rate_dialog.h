#pragma once

#include "lobby/rate_dialog.h"

namespace lobby {

// The odds of the boss's equipment drop. It opens at the selected boss level.
class BossDropRateDialog : public RateDialog {
public:
    BossDropRateDialog() : RateDialog(Const::BOSS_DROP_RATE) {}

protected:
    void Start() override;
    std::string LevelText() const override;
};

}  // namespace lobby
