#pragma once

#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"

namespace shell {

// The developer panel. It saves every change, and closing it loads a fresh home.
class CheatDialog : public BaseDialog {
public:
    void Refresh();
    void PrevTimeLine();
    void NextTimeLine();
    void PrevAge();
    void NextAge();
    void PreveEnemyAge();
    void NextEnemyAge();
    void AddCoin();
    void AddGem();
    void AddMilk();
    void AllCard();
    void AllSkill();
    void AllEquipments();

protected:
    void Bind(Binder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Change(int& field, int step, int lowest, int highest);
    void SaveAndClose();

    Ref<Text> timeLineText;
    Ref<Text> myAgeText;
    Ref<Text> enemyAgeText;
};

}  // namespace shell
