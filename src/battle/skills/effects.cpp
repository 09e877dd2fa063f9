/*
 * Fetches pooled effect nodes and shows them on a unit or on the field.
 */
#include "battle/skills/effects.h"

#include "battle/pool_manager.h"

namespace battle {

// Key and unit are taken by value, so the coroutine still holds both after waiting for the pool.
Task<Ref<Node>> AttachEffect(std::string key, Ref<Unit> unit) {
    Node& body = unit->GetNode();
    const Ref<Node> effect = co_await PoolManager::Instance().GetEtcFromPoolAsync(key, &body);
    if (effect->Parent() != &body) effect->SetParent(body);
    co_return effect;
}

Task<Ref<Node>> ShowEffectOn(std::string key, Ref<Unit> unit) {
    const Ref<Node> effect = co_await AttachEffect(key, unit);
    effect->SetActive(true);
    co_return effect;
}

Task<Ref<Node>> ShowEffect(std::string key) {
    const Ref<Node> effect = co_await PoolManager::Instance().GetEtcFromPoolAsync(key);
    effect->SetActive(true);
    co_return effect;
}

}  // namespace battle
