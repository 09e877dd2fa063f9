#pragma once

#include "platform/render/visual.h"

namespace platform {

// The root of an interface: its rectangle is the screen, and all below it is in canvas units.
class Canvas : public Visual {
public:
    SortingLayer sortingLayer = SortingLayer::UI;
    int order = 0;

    void Affect(DrawState& state) const override;

protected:
    void Bind(Binder& binder) override;
    void LayOut() override;
};

}  // namespace platform
