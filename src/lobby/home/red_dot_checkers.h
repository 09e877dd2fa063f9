#pragma once

#include "lobby/prelude.h"
#include "platform/scene/binder.h"

namespace lobby {

// Marks a button of the home while something is ready behind it.
class RedDotChecker : public Component {
protected:
    void Bind(Binder& binder) override { BIND(redDot); }
    void Start() override;

    virtual bool IsDue() const = 0;
    // Decides when to look; unless overridden, every second.
    virtual Task<> Watch();
    void Check() { redDot->SetActive(IsDue()); }

private:
    Ref<Node> redDot;
};

// A summon for an ad is left today. It looks once, when an ad has loaded.
class Menu_Inventory_Chcker : public RedDotChecker {
    bool IsDue() const override;
    Task<> Watch() override;
};

// Something can be had for nothing or for an ad. It looks once.
class Menu_Store_Checker : public RedDotChecker {
    bool IsDue() const override;
    Task<> Watch() override;
};

// The player can evolve, or move to the next time line.
class Menu_Upgrade_Chcker : public RedDotChecker {
    bool IsDue() const override;
};

// A spin is ready.
class RouletteChecker : public RedDotChecker {
    bool IsDue() const override;
};

}  // namespace lobby
