#pragma once

#include <map>
#include <optional>

#include "model/tables/rows.h"
#include "platform/core/task.h"
#include "platform/render/sprite.h"
#include "shell/prelude.h"

namespace shell {

// Finds the pictures that data chooses, by their naming rules. A lookup gives null when there is no such picture; one
// that comes before its group has been preloaded loads the group at once.
class SpManager : public Singleton<SpManager>, public TaskOwner {
public:
    // Ends with the age icons and the current planets; the other groups follow in the background.
    Task<> Load();
    Task<> LoadIconList();
    Task<> LoadEquipment();

    // `age` is a position in the current time line. Throws std::out_of_range when it has no picture.
    Task<const Sprite*> GetPlanetImage(int age);
    const Sprite* GetAgeIcon(int ageIndex);
    const Sprite* GetCardIcon(int cardIndex);
    const Sprite* GetSkillIcon(int skillIndex);
    const Sprite* GetResearchIcon(STAT_TYPE type);
    const Sprite* GetEquipmentIcon(const EquipmentData& data);
    const Sprite* GetHatBack(const EquipmentData& data);
    const Sprite* GetSprite(const std::string& addrKey);

private:
    // The sprites of an atlas whose names start with a prefix.
    class Group {
    public:
        explicit Group(std::string atlas, std::string prefix = {})
            : _atlas(std::move(atlas)), _prefix(std::move(prefix)) {}
        void Load();
        const Sprite* Find(const std::string& label);

    private:
        std::string _atlas;
        std::string _prefix;
        std::optional<std::vector<const Sprite*>> _sprites;
    };

    void LoadPlanets(int timeLineIndex);

    Group _ageIconList{"age"};
    Group _cardIconList{"card_icon"};
    Group _skillIconList{"skill_icon"};
    Group _researchIconList{"research_icon"};
    std::map<std::string, const Sprite*> _planetSpriteMap;
    std::map<std::string, const Sprite*> _otherSpriteMap;
    Group _catSLA{"rig", "Body."};
    Group _hatFrontSLA{"rig", "HatFront."};
    Group _hatBackSLA{"rig", "HatBack."};
    Group _weaponSLA{"rig"};
};

}  // namespace shell
