#pragma once

#include "platform/core/large_number.h"
#include "shell/items/item_look.h"

namespace shell {

// The cell of one reward. A tap on a card, skill or piece of equipment opens its information, read-only.
// A reward or an item without a row throws std::out_of_range.
class RewardItem : public Component {
public:
    void SetReward(int rewardIndex);
    void SetReward(const RewardData& data);
    // In letter notation; the reward that a tap refers to stays as it is.
    void SetCoin(LargeNumber amount);

    void SetCoin(int amount) { ShowPlain(PlainIcon(ITEM_TYPE::COIN), amount); }
    void SetGem(int amount) { ShowPlain(PlainIcon(ITEM_TYPE::GEM), amount); }
    void SetMilk(int amount) { ShowPlain(PlainIcon(ITEM_TYPE::MILK), amount); }
    void SetOther(const std::string& itemId, int amount) { ShowPlain(PlainIcon(ITEM_TYPE::OTHER, itemId), amount); }
    void SetCard(int index, int amount);
    void SetSkill(int index, int amount);
    void SetEquipment(int index, int amount);

    // Takes the place of the information dialog.
    void SetOnClickCallback(std::function<void()> callback) { _onClickCallback = std::move(callback); }
    void ShowInfoIcon(bool isShown) { infoIcon->SetActive(isShown); }
    void OnClick();

protected:
    void Bind(Binder& binder) override;

private:
    void ShowPlain(const Sprite* sprite, int amount);
    void ShowFramed(RARITY rarity, int amount);

    Ref<Image> bg;
    Ref<Image> backIcon;
    Ref<Image> icon;
    Ref<Node> infoIcon;
    Ref<Text> countText;

    std::optional<RewardData> _data;
    std::function<void()> _onClickCallback;
};

}  // namespace shell
