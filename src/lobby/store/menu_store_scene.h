#pragma once

#include "lobby/base_manager.h"
#include "lobby/store/packages.h"
#include "shell/widgets/reward_flight.h"
#include "shell/widgets/tab.h"

namespace lobby {

// The store: a tab of packages and a tab of gem offers. Each list is built once a visit, so a card that sells out keeps
// its place.
class Menu_StoreScene : public BaseManager {
public:
    Menu_StoreScene() { skipSaveScene = true; }

    void InitPackageList();
    void InitGemList();
    void RefreshPackageUI() { InitPackageList(); }
    void RefreshGemUI() { InitGemList(); }
    void CheckPackageRedDot();

    // A payment can complete after the store was left, so these three need no store: the row is recorded, granted and
    // saved, and only then shown in whichever store is open.
    static void OnClickPurchase(const BasePackage& package);
    static void ProceedPurchase(const RowPtr<StoreData>& data);
    static void PurchaseDone(const StoreData& data);

    void AddGem() { _gemFlight.Arrive(); }
    void FinishParticle() { gemParticle->SetShown(false); }

protected:
    void Bind(Binder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTab(int index);
    void ShowPurchase(const RowPtr<StoreData>& data);
    void ShowGemParticle(const StoreData& data);

    Ref<Tab> tab;
    Ref<Node> packageFrame;
    Ref<Node> gemFrame;
    Ref<Node> noPackage;
    Ref<Node> packageListContent;
    Ref<Node> gemListContent;
    TemplateKey packagePrefab;
    TemplateKey gemPrefab;
    TemplateKey purchaseDontDialogPrefab;
    Ref<FlyingParticles> gemParticle;
    Ref<Node> gemParticleTarget;

    std::string _bgmBeforeScene;
    bool _isInitPackageList = false;
    bool _isInitGemList = false;
    RewardFlight _gemFlight{RewardFlight::Currency::Gem, RewardFlight::Punch::Quick};
};

}  // namespace lobby
