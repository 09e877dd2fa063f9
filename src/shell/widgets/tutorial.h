#pragma once

#include "platform/scene/binder.h"
#include "shell/prelude.h"

namespace shell {

// A hint and a pointing paw, which its clip brings in one after the other.
class Tutorial : public Component {
public:
    void ShowInfo() { infoObj->SetActive(true); }
    void ShowArrow() { arrowObj->SetActive(true); }

protected:
    void Bind(Binder& binder) override {
        BIND(infoObj, arrowObj);
        BIND_HANDLERS(ShowInfo, ShowArrow);
    }

private:
    Ref<Node> infoObj;
    Ref<Node> arrowObj;
};

}  // namespace shell
