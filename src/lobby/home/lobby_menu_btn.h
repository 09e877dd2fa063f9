#pragma once

#include "lobby/prelude.h"
#include "platform/ui/image.h"

namespace lobby {

// One of the home's four ways into a menu. Whether it is locked is settled when the home starts.
class LobbyMenuBtn : public Component {
public:
    // The progression index that opens it. Throws std::out_of_range for an `index` outside 0 to 3.
    int GetCheckIndex() const;
    void OnClickMenu();
    std::optional<int> Index() const override { return index; }

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    int index = 0;
    Ref<Image> icon;
    Ref<Node> unlockIcon;
};

}  // namespace lobby
