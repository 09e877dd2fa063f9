/*
 * Keeps the units of one side and answers which of them is nearest to a circle. Searches use a
 * list of places sorted by x, rebuilt at most once per physics step unless the members change. Add
 * and Remove reset the step because the places refer to members by index, which a change of the
 * list would make stale.
 */
#include "battle/team.h"

#include <algorithm>
#include <limits>

#include "platform/physics/physics_world.h"

namespace battle {

void Team::Add(Unit& unit) {
    _members.emplace_back(unit);
    _spotsStep.reset();
}

void Team::Remove(Unit& unit) {
    std::erase(_members, Ref<Unit>(unit));
    _spotsStep.reset();
}

bool Team::Contains(const Unit& unit) const {
    return std::ranges::any_of(_members, [&](const Ref<Unit>& member) { return member.Get() == &unit; });
}

std::vector<Ref<Unit>> Team::Fighters() const {
    std::vector<Ref<Unit>> fighters = _members;
    std::erase_if(fighters, [](const Ref<Unit>& member) { return member->GetUnitType() == UNIT_TYPE::BASE; });
    return fighters;
}

void Team::RefreshSpots() const {
    const int64_t step = PhysicsWorld::Instance().StepCount();
    if (_spotsStep == step) return;
    _spotsStep = step;
    _spots.clear();
    _widestRadius = 0;
    for (size_t i = 0; i < _members.size(); ++i) {
        _spots.push_back({_members[i]->GetCollider().WorldCircle(), i});
        _widestRadius = std::max(_widestRadius, _spots.back().circle.radius);
    }
    std::ranges::sort(_spots, {}, [](const Spot& spot) { return spot.circle.center.x; });
}

Unit* Team::NearestTo(Circle seeker) const {
    RefreshSpots();
    const Spot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();

    // Walks away from the seeker until the gap along the lane alone rules out the rest.
    const auto search = [&](auto spot, auto last) {
        for (; spot != last; ++spot) {
            const float gap = std::abs(spot->circle.center.x - seeker.center.x) - seeker.radius;
            // No spot further out can be nearer than this. With a gap of 3.5, a widest radius of 1
            // and a best distance of 2, 2.5 exceeds 2 and the walk ends.
            if (gap - _widestRadius > bestDistance) return;
            // Only skips this spot, since a wider one behind it may still reach closer.
            if (gap - spot->circle.radius > bestDistance) continue;
            const float distance = Distance(seeker, spot->circle);
            // The walk goes by x and not by order of joining, so ties need the index to decide.
            const bool isNearer =
                distance < bestDistance || (best && distance == bestDistance && spot->member < best->member);
            if (!isNearer || !_members[spot->member]->IsTargetable()) continue;
            best = &*spot;
            bestDistance = distance;
        }
    };
    const auto ahead =
        std::ranges::partition_point(_spots, [&](const Spot& spot) { return spot.circle.center.x < seeker.center.x; });
    search(ahead, _spots.end());
    // The second walk inherits the best distance of the first, and so can stop sooner.
    search(std::make_reverse_iterator(ahead), _spots.rend());
    return best ? _members[best->member].Get() : nullptr;
}

}  // namespace battle
