/*
 * A size fitter that keeps the preferred size of its text between a minimum and a maximum on each
 * axis.
 */
#pragma once

#include <algorithm>

#include "platform/ui/layout.h"
#include "shell/prelude.h"

namespace shell {

// Fits its text within bounds.
class TextFitter : public ContentSizeFitter {
protected:
    void Bind(Binder& binder) override {
        ContentSizeFitter::Bind(binder);
        BIND(minWidth, maxWidth, minHeight, maxHeight);
    }
    void Fit(int axis, float preferred) override {
        GetNode().anchorMin = GetNode().anchorMax = Vec2(0.5f);
        // By default a preferred width of 620 becomes 500, while 90 stays. Each minimum must not
        // exceed its maximum, or std::clamp is undefined.
        ContentSizeFitter::Fit(
            axis, axis == 0 ? std::clamp(preferred, minWidth, maxWidth) : std::clamp(preferred, minHeight, maxHeight));
    }

private:
    float minWidth = 0;
    float maxWidth = 500;
    float minHeight = 0;
    float maxHeight = 200;
};

}  // namespace shell
