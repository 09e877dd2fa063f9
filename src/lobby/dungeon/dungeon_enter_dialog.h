#pragma once

#include "lobby/prelude.h"
#include "model/enums.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/items/reward_item.h"

namespace lobby {

// Picks a dungeon's level, and enters it or clears it without a battle. The chosen level stays in the record; nothing
// here saves it.
class DungeonEnterDialog : public BaseDialog {
public:
    // Call it in the step that makes the dialog.
    void SetDungeon(int dungeonType) { _dungeonType = static_cast<DUNGEON_TYPE>(dungeonType); }
    void RefreshUI();
    void OnClickPrevLv();
    void OnClickNextLv();
    void OnClickEnter();
    // A battle spends its ticket when it is won; an auto-clear spends it at once.
    void EnterTheDungeon();

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    int Level() const;
    int MaxLevel() const;
    void SelectLevel(int level);
    bool IsAutoClear() const;
    void AutoClear();

    Ref<Image> dungeonImg;
    Ref<Text> dungeonName;
    Ref<Text> dungeonDesc;
    Ref<Text> dungeonLv;
    Ref<RewardItem> clearReward;
    Ref<Button> prevBtn;
    Ref<Button> nextBtn;
    Ref<Text> priceBtnTitle;
    Ref<Text> dungeonTicket;
    Ref<Node> keyIcon;
    Ref<Node> adIcon;
    Ref<Node> enterBtn;
    Ref<Node> disableBtn;
    std::vector<const Sprite*> dungeonSpirteList;
    TemplateKey dropRateDialog;

    DUNGEON_TYPE _dungeonType = DUNGEON_TYPE::CANDY;
};

}  // namespace lobby
