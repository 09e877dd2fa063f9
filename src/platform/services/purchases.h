#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/singleton.h"

namespace platform {

enum class ProductKind { Consumable, NonConsumable };

struct Product {
    int id = 0;
    // What the game asks for it by, such as "p_3".
    std::string name;
    ProductKind kind = ProductKind::Consumable;
    int value = 0;
    std::string androidStoreId;
    std::string iosStoreId;

    bool operator==(const Product&) const = default;
};

struct PurchaseResult {
    bool success = false;
    // Why it failed, in words for the player.
    std::string message;
    Product product;
};

// Purchases for real money.
class PurchaseService : public Singleton<PurchaseService> {
public:
    using Callback = std::function<void(const PurchaseResult&)>;

    virtual ~PurchaseService() = default;

    // Completes some time later.
    virtual void Initialize(std::vector<Product> products) = 0;
    virtual bool IsInitialized() const = 0;

    // A dash for a product that the store does not know.
    virtual std::string GetLocalizedPrice(const std::string& productName) const = 0;
    // Calls back once, in a later frame.
    virtual void Buy(const std::string& productName, Callback onDone) = 0;
};

}  // namespace platform
