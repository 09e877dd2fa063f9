#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/task.h"
#include "platform/services/purchases.h"

namespace platform {

// Interactive shows the presenter's sheet. The others answer unattended.
BOOST_DEFINE_ENUM_CLASS(PurchaseBehaviour, Interactive, Ok, Fail)

// What a sheet shows, and how it answers. Safe to copy and to call at any time; only the first answer counts.
struct PurchaseOffer {
    Product product;
    std::string price;
    std::function<void(bool isConfirmed)> answer;
};

// A stand-in for a store, which takes no money.
class LocalPurchaseService : public PurchaseService, public TaskOwner {
public:
    // Null unless the PurchaseService in use is the local one.
    static LocalPurchaseService* Find();

    void Initialize(std::vector<Product> products) override;
    bool IsInitialized() const override { return _isInitialized; }

    std::string GetLocalizedPrice(const std::string& productName) const override;
    void Buy(const std::string& productName, Callback onDone) override;

    void SetBehaviour(PurchaseBehaviour behaviour) { _behaviour = behaviour; }

    // Shows the purchase sheet. Without one, the purchase fails. A sheet that drops its offer without
    // answering counts as cancelled.
    std::function<void(PurchaseOffer)> presenter;

private:
    const Product* FindProduct(const std::string& name) const;
    Task<> RunInitialize();
    Task<> RunPurchase(std::string productName, Callback onDone);
    Task<PurchaseResult> Decide(std::string productName);
    Task<PurchaseResult> AskPlayer(Product product);

    PurchaseBehaviour _behaviour = PurchaseBehaviour::Interactive;
    std::vector<Product> _products;
    bool _isInitialized = false;
    bool _isAsking = false;
};

}  // namespace platform
