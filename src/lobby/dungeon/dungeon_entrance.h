#pragma once

#include "lobby/prelude.h"
#include "model/enums.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace lobby {

// Shows today's tickets beside a key or, once they are gone, the ad exchanges beside the ad icon.
void ShowDungeonKeys(DUNGEON_TYPE type, Text& count, Node& keyIcon, Node& adIcon);

// One door of the dungeon menu.
class DungeonEntrance : public Component {
public:
    // The opening level and the dungeon. Both throw std::out_of_range for an index without a dungeon.
    int GetCheckIndex() const;
    DUNGEON_TYPE GetDungeonType() const;
    bool IsUnLock() const { return _isUnLock; }
    // Keeps the count current, so that a new day shows while the menu is open.
    Task<> CheckKeyCount();

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    int index = 0;
    Ref<Image> bg;
    Ref<Node> lockObj;
    Ref<Node> title;
    Ref<Text> leftKey;
    Ref<Node> keyFrame;
    Material grayScaleMaterial = Material::Default;
    Ref<Node> keyIcon;
    Ref<Node> adIcon;

    bool _isUnLock = false;
};

}  // namespace lobby
