#include "shell/patch/table_check.h"

#include <algorithm>

#include "platform/assets/blueprints.h"
#include "platform/audio/mixer.h"
#include "platform/core/terms.h"
#include "platform/render/sprite.h"
#include "platform/scene/component_types.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/files.h"

namespace shell {

namespace {

// The store's card of a package, as its scene names it.
constexpr const char* PACKAGE_CARD = "package_card";

bool HoldsSkill(const std::string& key) {
    if (!Blueprints::Instance().HasTemplate(key)) return false;
    return std::ranges::any_of(Blueprints::Instance().Template(key).components,
                               [](const ComponentBlueprint& component) {
                                   return ComponentTypes::Instance().IsOf(SKILL_COMPONENTS, component.type);
                               });
}

int CountNamed(const Blueprint& blueprint, std::string_view name) {
    const Attribute* own = blueprint.attributes.Find("name");
    int count = own && own->value == name ? 1 : 0;
    for (const Blueprint& child : blueprint.children) count += CountNamed(child, name);
    return count;
}

bool HasRoomForRewards(const std::string& count) {
    return Blueprints::Instance().HasTemplate(PACKAGE_CARD) &&
           std::stoi(count) <= CountNamed(Blueprints::Instance().Template(PACKAGE_CARD), "rewards");
}

}  // namespace

bool HasGameAsset(AssetKind kind, const std::string& key) {
    switch (kind) {
        case AssetKind::Sprite: return SpriteCatalog::Instance().Find(key) != nullptr;
        case AssetKind::Template: return Blueprints::Instance().HasTemplate(key);
        case AssetKind::Term: return Terms::Instance().Has(key);
        case AssetKind::Sound: return Mixer::Instance().Has(key);
        case AssetKind::Waves:
            return IsPlainFileName(key) &&
                   std::filesystem::is_regular_file(AssetFolder::Path() / "waves" / (key + ".csv"));
        case AssetKind::SkillEffect: return HoldsSkill(key);
        case AssetKind::PackageRewards: return HasRoomForRewards(key);
    }
    return false;
}

void CheckPlayableTables(AllContents& tables) { AuditTables(tables, HasGameAsset); }

}  // namespace shell
