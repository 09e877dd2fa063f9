#pragma once

#include "lobby/roulette/roulette.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/default_button.h"

namespace lobby {

// The wheel with its free spin and its ad spin. A spin is granted and saved as the wheel starts, so closing the dialog
// loses only the show.
class RouletteDialog : public BaseDialog {
public:
    // Does nothing while the wheel turns, during that spin's cool-down, or past the day's free spins.
    void OnClickSpin(bool isAd);

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    bool CanSpin(bool isAd) const;
    Task<> GoSpin(bool isAd);
    void RefreshBtn();
    void ShowSpinButtons();
    void ShowBonusProgress(int litCount);
    Task<> CheckButtonLeftTime();
    Task<> ShowConfetti();
    Task<> ShowRewardDialog(int rewardIdx, bool hasBonus);

    Ref<Roulette> roulette;
    Ref<Node> confetti;
    Ref<DefaultButton> freeBtn;
    Ref<Text> freeBtnText;
    Ref<Node> freeRedDot;
    Ref<DefaultButton> adBtn;
    Ref<Text> adBtnText;
    Ref<Node> adRedDot;
    std::vector<Ref<Node>> bonusProgress;
    Ref<Image> bonusIcon;
    Ref<Text> bonusAmount;

    // The last error that a refresh logged.
    std::string _refreshError;
};

}  // namespace lobby
