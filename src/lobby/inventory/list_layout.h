#pragma once

#include "lobby/prelude.h"
#include "platform/ui/layout.h"

namespace lobby {

// Lays a long list out for a redraw only, instead of in every frame.
class ListLayout {
public:
    void Take(const Node& content) {
        _group = &content.Get<LayoutGroup>();
        _fitter = &content.Get<ContentSizeFitter>();
    }
    void SwitchOn() { SetEnabled(true); }
    // With a last pass, since a list that was hidden meanwhile has had none.
    void SwitchOff() {
        _group->LayOut();
        _fitter->LayOut();
        SetEnabled(false);
    }

private:
    void SetEnabled(bool isEnabled) {
        _group->SetEnabled(isEnabled);
        _fitter->SetEnabled(isEnabled);
    }

    Ref<LayoutGroup> _group;
    Ref<ContentSizeFitter> _fitter;
};

}  // namespace lobby
