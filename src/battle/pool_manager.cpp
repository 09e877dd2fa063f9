/*
 * Hands out scene nodes, looking for an inactive copy before making a new one. Nothing is marked
 * when a copy is handed out: it counts as taken only while its node is active. Whoever gets an
 * inactive copy from an async getter must therefore activate it before the next request for the
 * same key, or both will hold the same node.
 */
#include "battle/pool_manager.h"

#include "model/text/asset_keys.h"
#include "platform/scene/stage.h"

namespace battle {
namespace {

Node* FirstFree(const std::vector<Ref<Node>>& pool) {
    for (const Ref<Node>& copy : pool) {
        if (copy && !copy->IsActiveSelf()) return copy.Get();
    }
    return nullptr;
}

}  // namespace

void PoolManager::Awake() {
    if (!IsInstance()) GetNode().Destroy();
}

Node& PoolManager::GetEtcFromPool(const std::string& key) {
    Node* copy = FirstFree(_etcPool[key]);
    if (!copy) {
        copy = &GetEtcImmediately(key);
        _etcPool[key].emplace_back(copy);
    }
    copy->SetActive(true);
    return *copy;
}

Task<Ref<Node>> PoolManager::GetEtcFromPoolAsync(std::string key, Node* parent) {
    if (Node* free = FirstFree(_etcPool[key])) co_return free;
    const Ref<Node> copy = co_await GetEtcAsync(key, parent);
    _etcPool[key].push_back(copy);
    co_return copy;
}

Task<> PoolManager::LoadEtcToPool(std::string key, std::function<void(Node&)> complete) {
    // The "unit_" test matches anywhere in the key. For a skipped key `complete` is not called
    // either.
    if (key.empty() || key == NO_EFFECT || key.find("unit_") != std::string::npos) co_return;
    const Ref<Node> copy = co_await GetEtcAsync(key);
    // Hidden before it joins the pool, since FirstFree passes over active copies.
    copy->SetActive(false);
    _etcPool[key].push_back(copy);
    if (complete) complete(*copy);
}

Task<Ref<Node>> PoolManager::GetUnitFromPoolAsync(UnitData data) {
    if (Node* free = FirstFree(_unitPool[data.index])) co_return free;
    const Ref<Node> body = co_await LoadUnitObjAsync(data);
    _unitPool[data.index].push_back(body);
    co_return body;
}

bool PoolManager::IsUnitExist(int unitId) const {
    // Uses `find`, as `[]` would add an empty pool for an index that was merely asked about.
    const auto pool = _unitPool.find(unitId);
    return pool != _unitPool.end() && FirstFree(pool->second);
}

Node& PoolManager::GetEtcImmediately(const std::string& key) { return Instantiate(key); }

Task<Ref<Node>> PoolManager::GetEtcAsync(std::string key, Node* parent) { co_return Instantiate(key, parent); }

Node& PoolManager::GetUnitImmediately(int unitId, const std::string& addrKey) {
    // An existing entry is left alone: after (7, "a"), a call with (7, "b") still instantiates
    // "a".
    return Instantiate(_unitPrefabPool.try_emplace(unitId, addrKey).first->second);
}

Task<Ref<Node>> PoolManager::LoadUnitObjAsync(UnitData data) {
    co_return GetUnitImmediately(data.index, Utils::GetUnitAddrKey(data));
}

void PoolManager::ReleaseMemory() {
    _unitPrefabPool.clear();
    _etcPool.clear();
    _unitPool.clear();
}

}  // namespace battle
