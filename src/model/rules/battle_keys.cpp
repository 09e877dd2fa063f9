/*
 * Works out which music and wave file a battle needs, from its kind and the enemy age's row. It
 * builds names and a path without opening anything, and a bad key throws before any keys are
 * returned.
 */
#include "model/rules/battle_keys.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "platform/core/strings.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/files.h"

namespace model::Utils {

namespace {

std::string MusicOf(DUNGEON_TYPE kind, const AgeData& enemyAge) {
    if (kind == DUNGEON_TYPE::DEFAULT) return "bgm_map_" + enemyAge.bgm_key;
    if (kind != DUNGEON_TYPE::STORY) return "bgm_map_" + ToLower(EnumName(kind));

    // The number is read and written again, so "map_07" plays "bgm_map_7".
    const std::string& map = enemyAge.map_key;
    const size_t mark = map.rfind('_');
    const std::string_view digits = mark == std::string::npos ? "" : std::string_view(map).substr(mark + 1);
    int number = 0;
    const auto [last, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Both tests are needed: "map_" has no number to read, while "map_7b" reads 7 but stops short
    // of the end. A key without "_" counts as having no digits.
    if (fault != std::errc{} || last != digits.data() + digits.size()) {
        throw std::invalid_argument(fmt::format("the map key \"{}\" does not end in \"_\" and a number", map));
    }
    return fmt::format("bgm_map_{}", number);
}

}  // namespace

BattleKeys GetBattleKeys(DUNGEON_TYPE kind, const AgeData& enemyAge, int dungeonAge) {
    BattleKeys keys{.music = MusicOf(kind, enemyAge), .waveKey = enemyAge.wave_key};
    if (kind != DUNGEON_TYPE::DEFAULT) keys.waveKey = Replace(keys.waveKey, "{index}", std::to_string(dungeonAge));
    // The key comes from a table, which a patch can replace.
    if (!IsPlainFileName(keys.waveKey)) {
        throw std::invalid_argument(fmt::format("the wave key \"{}\" is no plain file name", keys.waveKey));
    }
    keys.wavePath = AssetFolder::Path() / "waves" / (keys.waveKey + ".csv");
    return keys;
}

}  // namespace model::Utils
