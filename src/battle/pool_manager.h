#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/prelude.h"
#include "model/tables/rows.h"
#include "platform/core/singleton.h"
#include "platform/scene/node.h"

namespace battle {

// The tables' word for an effect that a unit does not have.
inline constexpr std::string_view NO_EFFECT = "N";

// The battle's pools: effects, shots and bars by template key, and bodies by unit index. A copy is free while its node
// is inactive, so its user gives it back by hiding it. The scene owns the copies. An unknown key throws
// std::out_of_range. Templates are in memory, so the tasks are finished when they are returned.
class PoolManager : public Component, public Singleton<PoolManager> {
public:
    // A free copy or a new one, active.
    Node& GetEtcFromPool(const std::string& key);
    // A free copy as it is, inactive and under its old parent; or else a new one under `parent`.
    Task<Ref<Node>> GetEtcFromPoolAsync(std::string key, Node* parent = nullptr);
    // Adds one free copy, unless the key stands for no effect.
    Task<> LoadEtcToPool(std::string key, std::function<void(Node&)> complete = {});
    // A free body, inactive, or a new one.
    Task<Ref<Node>> GetUnitFromPoolAsync(UnitData data);
    bool IsUnitExist(int unitId) const;

    // Each makes a new copy that is in no pool.
    Node& GetEtcImmediately(const std::string& key);
    Task<Ref<Node>> GetEtcAsync(std::string key, Node* parent = nullptr);
    Node& GetUnitImmediately(int unitId, const std::string& addrKey);
    Task<Ref<Node>> LoadUnitObjAsync(UnitData data);

    // Forgets every copy, and destroys none.
    void ReleaseMemory();

protected:
    void Awake() override;

private:
    using Pool = std::vector<Ref<Node>>;

    // The first key given for a unit index holds for the whole battle.
    std::map<int, std::string> _unitPrefabPool;
    std::map<std::string, Pool> _etcPool;
    std::map<int, Pool> _unitPool;
};

}  // namespace battle
