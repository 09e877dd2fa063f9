#pragma once

#include "lobby/prelude.h"
#include "model/tables/rows.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/items/reward_item.h"
#include "shell/widgets/purchase_button.h"

namespace lobby {

// The card of one store row. Give it its row in the step that makes it.
class BasePackage : public Component {
public:
    using PurchaseAction = std::function<void(BasePackage&)>;

    void SetData(RowPtr<StoreData> data, PurchaseAction onClickPurchase);
    const RowPtr<StoreData>& GetData() const { return _data; }
    void OnClickPurchase();
    virtual void RefreshUI();
    std::optional<int> Index() const override;

protected:
    void Bind(Binder& binder) override;
    void Start() override;
    void LoadPackageImage();

    Ref<Text> title;
    Ref<Node> mainImageFrame;
    Ref<PurchaseButton> purchaseButton;

    RowPtr<StoreData> _data;

private:
    PurchaseAction _onClickPurchase;
};

// A gem offer, with its amount.
class Package_Gem : public BasePackage {
public:
    void RefreshUI() override;

protected:
    void Bind(Binder& binder) override;

private:
    Ref<Text> gemAmount;
};

// A bundle, with its rewards, its limit and its bonus.
class Package_Normal : public BasePackage {
public:
    void RefreshUI() override;

protected:
    void Bind(Binder& binder) override;

private:
    void ShowLook();
    void ShowLimit(int left);
    void ShowRewards();

    Ref<Image> bg;
    Ref<Image> limitFrame;
    Ref<Text> limitText;
    Ref<Node> bonusFrame;
    Ref<Text> bonusText;
    std::vector<Ref<RewardItem>> rewards;
    Ref<Node> soldout;
    // The title's outline and the background of each featured package, and last those of all others.
    std::vector<Color> fontMaterialList;
    std::vector<const Sprite*> bgList;
};

// "No More Ads", as the card's title has it.
std::string GetPackageName(const StoreData& data);
// What the alert after a purchase says: the name in plain letters, whatever tags it carries, in the alert's own colour.
std::string PurchaseDoneText(std::string_view packageName);

}  // namespace lobby
