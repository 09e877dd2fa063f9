#include "shell/patch/table_check.h"

#include "platform/assets/blueprints.h"
#include "platform/audio/mixer.h"
#include "platform/core/terms.h"
#include "platform/render/sprite.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/files.h"

namespace shell {

bool HasGameAsset(AssetKind kind, const std::string& key) {
    switch (kind) {
        case AssetKind::Sprite: return SpriteCatalog::Instance().Find(key) != nullptr;
        case AssetKind::Template: return Blueprints::Instance().HasTemplate(key);
        case AssetKind::Term: return Terms::Instance().Has(key);
        case AssetKind::Sound: return Mixer::Instance().Has(key);
        case AssetKind::Waves:
            return IsPlainFileName(key) &&
                   std::filesystem::is_regular_file(AssetFolder::Path() / "waves" / (key + ".csv"));
    }
    return false;
}

void CheckPlayable(std::string_view document) { AuditTableDocument(document, HasGameAsset); }

}  // namespace shell
