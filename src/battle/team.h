#pragma once

#include <vector>

#include "battle/units/unit.h"

namespace battle {

// The units of one side, its tower included, in the order in which they joined. The dead stay in it for a moment.
// Units join and leave between frames: a walk that waits, or that summons, goes over Members().
class Team {
public:
    void Add(Unit& unit);
    void Remove(Unit& unit);
    bool Contains(const Unit& unit) const;

    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }
    size_t size() const { return _members.size(); }
    std::vector<Ref<Unit>> Members() const { return _members; }
    // The members but the tower.
    std::vector<Ref<Unit>> Fighters() const;

    // The targetable member whose collider is nearest, the earlier of two as near; null when there is none. It goes by
    // where the members stood at the first search since the last physics step.
    Unit* NearestTo(Circle seeker) const;

private:
    struct Spot {
        Circle circle;
        size_t member;
    };

    void RefreshSpots() const;

    std::vector<Ref<Unit>> _members;
    // Every unit searches at every step, so the members' places are kept sorted along the lane.
    mutable std::vector<Spot> _spots;
    mutable float _widestRadius = 0;
    mutable std::optional<int64_t> _spotsStep;
};

}  // namespace battle
