#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

class TabBtn : public Component {
public:
    int index = 0;

    void SetOnClickAction(std::function<void(int)> callback) { _onClickAction = std::move(callback); }
    // Shows it as the selected tab, or not.
    void SetActive(bool active);
    void OnClickBtn();
    Node& GetRedDot() const { return *redDot; }
    std::optional<int> Index() const override { return index; }

protected:
    void Bind(Binder& binder) override;

private:
    Ref<Image> bg;
    Ref<Text> title;
    Ref<Node> redDot;

    bool _isActive = false;
    std::function<void(int)> _onClickAction;
};

// A strip of TabBtns. It starts on the first, without telling its owner.
class Tab : public Component {
public:
    void Init();
    void SetOnClickTab(std::function<void(int)> callback) { _onClickTab = std::move(callback); }
    void SetTabBtns(int index);
    void OnClickTab(int index);
    // Throws std::out_of_range for an index without a button.
    void ShowRedDot(int index, bool show) { tabs.at(index)->GetRedDot().SetActive(show); }

protected:
    void Bind(Binder& binder) override { BIND(tabs); }
    void Start() override { Init(); }

private:
    std::vector<Ref<TabBtn>> tabs;

    bool _isInit = false;
    std::function<void(int)> _onClickTab;
};

}  // namespace shell
