/*
 * Acts out a store. Buy starts RunPurchase, which gets a result from Decide, waits a few frames
 * and calls back. Decide refuses, approves or, through AskPlayer, waits for the sheet. Purchases
 * are refused until initialization has ended, and _isAsking keeps it to one sheet at a time.
 */
#include "platform/services/local_purchases.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/services/reply.h"
#include "platform/storage/settings.h"

namespace platform {

namespace {

constexpr int ANSWER_FRAMES = 3;
constexpr const char* NO_PRICE = "-";

constexpr const char* UNAVAILABLE = "The store is not available right now.";
constexpr const char* NOT_FOR_SALE = "This item is not for sale right now.";
constexpr const char* CANCELLED = "The purchase was cancelled.";
constexpr const char* FAILED = "The purchase could not be completed.";

}  // namespace

LocalPurchaseService* LocalPurchaseService::Find() {
    return HasInstance() ? dynamic_cast<LocalPurchaseService*>(&Instance()) : nullptr;
}

void LocalPurchaseService::Initialize(std::vector<Product> products) {
    // Stored at once, so prices can be read before IsInitialized turns true.
    _products = std::move(products);
    RunInitialize();
}

std::string LocalPurchaseService::GetLocalizedPrice(const std::string& productName) const {
    const Product* product = FindProduct(productName);
    if (!product) return NO_PRICE;

    const auto& prices = Settings::Instance().storePrices;
    // A price listed under the Android id wins over one under the iOS id.
    for (const std::string& storeId : {product->androidStoreId, product->iosStoreId}) {
        if (prices.contains(storeId)) return prices.at(storeId);
    }
    return NO_PRICE;
}

void LocalPurchaseService::Buy(const std::string& productName, Callback onDone) {
    RunPurchase(productName, std::move(onDone));
}

// The pointer leads into _products, so it holds only until the next Initialize. Of two products
// with the same name, the first is found.
const Product* LocalPurchaseService::FindProduct(const std::string& name) const {
    const auto found = std::ranges::find(_products, name, &Product::name);
    return found == _products.end() ? nullptr : &*found;
}

Task<> LocalPurchaseService::RunInitialize() {
    co_await Frames(ANSWER_FRAMES);
    _isInitialized = true;
}

Task<> LocalPurchaseService::RunPurchase(std::string productName, Callback onDone) {
    const PurchaseResult result = co_await Decide(std::move(productName));
    // Decide may answer without waiting, as for an unknown product. These frames keep the callback
    // out of the call to Buy even then.
    co_await Frames(ANSWER_FRAMES);
    if (onDone) onDone(result);
}

Task<PurchaseResult> LocalPurchaseService::Decide(std::string productName) {
    // Comes before the behaviour is looked at, so an open sheet blocks other purchases even under
    // Ok.
    if (!_isInitialized || _isAsking) co_return {.message = UNAVAILABLE};
    const Product* product = FindProduct(productName);
    if (!product) co_return {.message = NOT_FOR_SALE};

    if (_behaviour == PurchaseBehaviour::Ok) co_return {true, {}, *product};
    // Reached by Interactive too, when there is no presenter to ask.
    if (_behaviour == PurchaseBehaviour::Fail || !presenter) co_return {false, FAILED, *product};
    co_return co_await AskPlayer(*product);
}

// Takes the product by value, since an Initialize while the sheet is open would replace the list
// that the caller's pointer leads into.
Task<PurchaseResult> LocalPurchaseService::AskPlayer(Product product) {
    _isAsking = true;
    Reply reply;
    RunGuarded([&] { presenter({product, GetLocalizedPrice(product.name), reply.MakeAnswerer()}); });
    co_await Until([&reply] { return reply.HasCome(); });
    // Cleared before the callback's wait, so a new purchase may open its sheet before this one has
    // called back.
    _isAsking = false;
    // A sheet dropped unanswered ends the wait too, and IsYes is then false: it gives the same
    // message as a no.
    co_return {reply.IsYes(), reply.IsYes() ? "" : CANCELLED, product};
}

}  // namespace platform
