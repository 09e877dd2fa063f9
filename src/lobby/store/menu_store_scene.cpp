/*
 * Sells store rows. A press on a card is checked against the purchases left and sent by price type
 * to an ad, a payment or straight on; the ways to pay then meet in ProceedPurchase, which records
 * and saves the purchase before any open store shows it. The callbacks of ads and payments hold
 * the row and no scene or card. Each tab's list is filled the first time it is needed, and later
 * purchases only redraw the matching cards and the red dots.
 */
#include "lobby/store/menu_store_scene.h"

#include <fmt/core.h>

#include "lobby/store/store_shelves.h"
#include "model/record/events.h"
#include "model/record/user_manager.h"
#include "model/rules/purchases.h"
#include "platform/core/log.h"
#include "platform/core/terms.h"
#include "platform/services/purchases.h"
#include "shell/ads/ad_manager.h"
#include "shell/dialogs/alert_dialog.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/etc_manager.h"
#include "shell/sound/ts_manager.h"

namespace lobby {
namespace {

void AddCards(const RowList<StoreData>& rows, const std::string& prefab, Node& list) {
    for (const RowPtr<StoreData>& row : rows) {
        Instantiate<BasePackage>(prefab, &list).SetData(row, Menu_StoreScene::OnClickPurchase);
    }
}

void PayWithAd(const RowPtr<StoreData>& row) {
    AdManager::Instance().ShowAd(fmt::format("상점 - {}", row->index), [row](bool isEarned) {
        // An ad that earned nothing ends here: no purchase is recorded and no message is shown.
        if (isEarned) Menu_StoreScene::ProceedPurchase(row);
    });
}

void PayWithMoney(const RowPtr<StoreData>& row) {
    // The capture copies the row pointer, because the reference passed in belongs to the card,
    // which may be gone when the result arrives.
    PurchaseService::Instance().Buy(Utils::GetPackageId(*row), [row](const PurchaseResult& result) {
        if (result.success) {
            Menu_StoreScene::ProceedPurchase(row);
        } else {
            EtcManager::Instance().ShowAlertDialog(result.message, true);
        }
    });
}

}  // namespace

void Menu_StoreScene::Bind(Binder& binder) {
    BaseManager::Bind(binder);
    BIND(tab, packageFrame, gemFrame, noPackage, packageListContent, gemListContent);
    BIND(packagePrefab, gemPrefab, purchaseDontDialogPrefab, gemParticle, gemParticleTarget);
    BIND_HANDLERS(AddGem, FinishParticle);
}

void Menu_StoreScene::Start() {
    // Must be read before the next line, or the shop's own music would be remembered and OnDestroy
    // would go on playing it.
    _bgmBeforeScene = TSManager::Instance().GetCurrentBgm();
    TSManager::Instance().PlayBgm("bgm_shop");
    tab->SetOnClickTab([this](int index) { ShowTab(index); });
    // The first tab's list is built without waiting for a press; the gem list waits until ShowTab
    // gets an index other than 0.
    InitPackageList();
    CheckPackageRedDot();
}

void Menu_StoreScene::OnDestroy() {
    TSManager::Instance().PlayBgm(_bgmBeforeScene);
    BaseManager::OnDestroy();
}

void Menu_StoreScene::ShowTab(int index) {
    packageFrame->SetActive(index == 0);
    gemFrame->SetActive(index == 1);
    if (index == 0) {
        InitPackageList();
    } else {
        InitGemList();
    }
}

void Menu_StoreScene::InitPackageList() {
    // The exchange reads the flag and sets it in one step, so the first call builds and later
    // ones, RefreshPackageUI included, return at once. Without it Start and a later press on the
    // tab would add the cards twice.
    if (std::exchange(_isInitPackageList, true)) return;
    const RowList<StoreData> rows = ListedPackages();
    AddCards(rows, packagePrefab, *packageListContent);
    noPackage->SetActive(rows.empty());
}

void Menu_StoreScene::InitGemList() {
    if (std::exchange(_isInitGemList, true)) return;
    AddCards(ListedGemOffers(), gemPrefab, *gemListContent);
}

void Menu_StoreScene::CheckPackageRedDot() {
    tab->ShowRedDot(0, HasGiftWaiting(Const::PACKAGE_NORMAL));
    tab->ShowRedDot(1, HasGiftWaiting(Const::PACKAGE_GEM));
}

void Menu_StoreScene::OnClickPurchase(const BasePackage& package) {
    const RowPtr<StoreData>& row = package.GetData();
    // The count is asked for anew at the press and comes before the price type, so a used-up row
    // starts no ad or payment.
    if (Utils::GetLeftBuyCnt(row->index) <= 0) {
        EtcManager::Instance().ShowAlertDialog(Localize("MainScene/st_4"), true);
    } else if (row->price_type == PRICE_TYPE::AD) {
        PayWithAd(row);
    } else if (row->price_type == PRICE_TYPE::MONEY) {
        PayWithMoney(row);
    } else if (row->price_type == PRICE_TYPE::FREE) {
        ProceedPurchase(row);
    }
}

void Menu_StoreScene::ProceedPurchase(const RowPtr<StoreData>& data) {
    User().Purchase(*data);
    PurchaseDone(*data);
    // Finds nothing when no store is open, and the purchase then stands without an alert or
    // particles.
    for (Menu_StoreScene* store : Stage::Instance().Root().FindAllBelow<Menu_StoreScene>()) store->ShowPurchase(data);
}

void Menu_StoreScene::PurchaseDone(const StoreData& data) {
    // This saves the record, with the purchase in it.
    UserManager::Instance().SaveRewardList(data.reward_list);
    Utils::SendEventWithFirst("purchse", {"index", data.index});
}

void Menu_StoreScene::ShowPurchase(const RowPtr<StoreData>& data) {
    for (BasePackage* card : GetNode().FindAllBelow<BasePackage>()) {
        // A card without a row has an empty index, which equals no number, so it is skipped. The
        // card is redrawn where it stands, not moved or removed.
        if (card->Index() == data->index) card->RefreshUI();
    }
    CheckPackageRedDot();

    // The particles wait for the alert's callback, which is tied to this scene because it uses the
    // scene's nodes.
    OpenDialog<AlertDialog>(purchaseDontDialogPrefab, DIALOG_TYPE::NOTICE)
        .SetContent(PurchaseDoneText(GetPackageName(*data)), true,
                    WhileAlive(this, [this, data] { ShowGemParticle(*data); }));
}

void Menu_StoreScene::ShowGemParticle(const StoreData& data) {
    const RowPtr<RewardData> gems = FirstGemReward(data);
    if (!gems) return;
    // Set before the launch, which is handed these particles. A reward of 1000 gems flies as 60 of
    // them.
    gemParticle->count = GemParticleCount(gems->amount);
    LogDebug("{} gems fly as {} particles", gems->amount, gemParticle->count);
    _gemFlight.Launch(*gemParticle, *gemParticleTarget);
}

}  // namespace lobby
