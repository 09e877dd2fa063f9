/*
 * Turns table data into sprites: the lookups build a name from an index, a type or a key, and
 * search an atlas group, the planet map or the catalog for it. Load fetches the age icons and
 * planets first and then starts the remaining groups, spread out by delays. Since a group loads
 * itself on its first search, lookups needn't wait for that.
 */
#include "shell/sp_manager.h"

#include <algorithm>

#include "model/record/user_manager.h"
#include "model/text/asset_keys.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace shell {
namespace {

// The index found here also names the atlas that LoadPlanets reads. An age listed by several time
// lines gets the first one that the loop meets.
int FirstTimeLineWith(int ageIndex) {
    for (const auto& [index, timeLine] : TimeLineDataMap()) {
        if (std::find(timeLine->ages.begin(), timeLine->ages.end(), ageIndex) != timeLine->ages.end()) return index;
    }
    throw std::out_of_range(fmt::format("no time line has the age {}", ageIndex));
}

}  // namespace

void SpManager::Group::Load() {
    // A group that came out empty still counts as loaded, so its atlas isn't read again.
    if (_sprites) return;
    _sprites = SpriteCatalog::Instance().Group(_atlas);
    // Several groups read the "rig" atlas, and the prefix keeps their sprites apart.
    std::erase_if(*_sprites, [this](const Sprite* sprite) { return !sprite->name.starts_with(_prefix); });
}

const Sprite* SpManager::Group::Find(const std::string& label) {
    Load();
    // With the prefix "HatFront.", the label "cap_front" is searched as "HatFront.cap_front".
    const std::string name = _prefix + label;
    const auto found =
        std::find_if(_sprites->begin(), _sprites->end(), [&](auto* sprite) { return sprite->name == name; });
    return found == _sprites->end() ? nullptr : *found;
}

Task<> SpManager::Load() {
    _ageIconList.Load();
    try {
        // The record counts from 0 and the atlases from 1, so a stored 0 loads "planet_ui_1". A
        // failure is only logged, because GetPlanetImage loads the planets it lacks by itself.
        LoadPlanets(User().GetRepeatTimeLine() + 1);
    } catch (const std::exception& error) {
        LogError("the planets did not load: {}", error.what());
    }
    // Neither task is awaited, so Load ends without sitting through their delays.
    LoadIconList();
    LoadEquipment();
    co_return;
}

Task<> SpManager::LoadIconList() {
    _cardIconList.Load();
    for (Group* group : {&_skillIconList, &_researchIconList}) {
        co_await Delay(100ms);
        group->Load();
    }
}

Task<> SpManager::LoadEquipment() {
    for (Group* library : {&_catSLA, &_hatBackSLA, &_hatFrontSLA, &_weaponSLA}) {
        co_await Delay(250ms);
        library->Load();
    }
}

void SpManager::LoadPlanets(int timeLineIndex) {
    for (const Sprite* planet : SpriteCatalog::Instance().Group(fmt::format("planet_ui_{}", timeLineIndex))) {
        // An entry that is already there is kept, so loading a time line twice changes nothing.
        _planetSpriteMap.emplace(planet->name, planet);
    }
}

Task<const Sprite*> SpManager::GetPlanetImage(int age) {
    const RowPtr<AgeData> row = UserManager::Instance().GetAgeListFromTimeLine().at(age);
    if (!row) throw std::out_of_range(fmt::format("the age at {} has no row", age));
    const int timeLineIndex = FirstTimeLineWith(row->index);
    const std::string key = fmt::format("planet_age_{}", row->index);
    if (!_planetSpriteMap.contains(key)) LoadPlanets(timeLineIndex);
    if (!_planetSpriteMap.contains(key)) throw std::out_of_range("there is no picture " + key);
    co_return _planetSpriteMap[key];
}

const Sprite* SpManager::GetAgeIcon(int ageIndex) { return _ageIconList.Find(fmt::format("age_{}", ageIndex)); }

const Sprite* SpManager::GetCardIcon(int cardIndex) { return _cardIconList.Find(fmt::format("c_{}", cardIndex)); }

const Sprite* SpManager::GetSkillIcon(int skillIndex) { return _skillIconList.Find(fmt::format("s_{}", skillIndex)); }

const Sprite* SpManager::GetResearchIcon(STAT_TYPE type) {
    // The sprite's name follows the enumerator's, so renaming a STAT_TYPE value means renaming its
    // picture.
    return _researchIconList.Find("r_" + ToLower(EnumName(type)));
}

const Sprite* SpManager::GetEquipmentIcon(const EquipmentData& data) {
    switch (data.equipment_type) {
        case EQUIPMENT_TYPE::NONE: return nullptr;
        case EQUIPMENT_TYPE::HAT: return _hatFrontSLA.Find(data.key + "_front");
        case EQUIPMENT_TYPE::CAT: return _catSLA.Find(data.key);
        // Any other type is searched as a weapon, with the type's string in the label because this
        // group sets no prefix.
        default: return _weaponSLA.Find(Utils::GetTypeString(data) + "." + data.key);
    }
}

const Sprite* SpManager::GetHatBack(const EquipmentData& data) { return _hatBackSLA.Find(data.key + "_back"); }

const Sprite* SpManager::GetSprite(const std::string& addrKey) {
    const auto [entry, isNew] = _otherSpriteMap.try_emplace(addrKey);
    // A miss is remembered as null too, so the catalog is asked once for each key.
    if (isNew) entry->second = SpriteCatalog::Instance().Find(addrKey);
    return entry->second;
}

}  // namespace shell
