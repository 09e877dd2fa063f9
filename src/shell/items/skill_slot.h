#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

// One place in the list of equipped skills: in the inventory, or in battle, where it can be used once.
class SkillSlot : public Component {
public:
    void RefreshUI();
    void SetOnClickSlot(std::function<void(int)> action) { _onClickSlot = std::move(action); }
    void OnClickSlot();
    void SetClickEnable(bool isEnable) { btn->interactable = isEnable; }
    int GetIndex() const { return index; }
    std::optional<int> Index() const override { return index; }

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    Image& Face() const { return btn->GetNode().Get<Image>(); }

    int index = 0;
    Ref<Button> btn;
    Ref<Text> slotTitle;
    Ref<Node> lockIcon;
    Ref<Image> skillIcon;
    bool isInGame = false;
    const Sprite* activeSprite = nullptr;

    const Sprite* _defaultSprite = nullptr;
    std::function<void(int)> _onClickSlot;
};

}  // namespace shell
