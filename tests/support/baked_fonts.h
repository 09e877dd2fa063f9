#pragma once

#include <optional>

#include "platform/render/fonts.h"
#include "support/tiny_project.h"

// The game's fonts, baked into a tiny project and loaded for as long as this lives: what a test of text stands on.
class BakedFonts {
public:
    BakedFonts() {
        _project.Bake();
        _fonts.emplace(_project.Baked());
    }

    const TinyProject& Project() const { return _project; }

private:
    TinyProject _project;
    std::optional<platform::Fonts> _fonts;
};
