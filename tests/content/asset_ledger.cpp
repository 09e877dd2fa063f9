/*
 * Finds assets that are asked for but missing, and assets that nothing asks for. The constructor
 * collects the keys that exist, from the game's loaded catalogs and from two asset folders, so the
 * game has to be launched first. The walks then go through markup, expanded blueprints and source
 * text and report each key they meet, either as a need, which must exist, or as a mere mention.
 * Unused() makes sense after all walks have run, since it subtracts what they reported.
 */
#include "content/asset_ledger.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/anim/clips.h"
#include "platform/assets/blueprints.h"
#include "platform/core/strings.h"
#include "platform/core/terms.h"
#include "platform/render/sprite.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/files.h"

using namespace platform;

namespace {

std::set<std::string> StemsIn(const char* folder) {
    std::set<std::string> stems;
    for (const auto& file : std::filesystem::directory_iterator(AssetFolder::Path() / folder)) {
        stems.insert(file.path().stem());
    }
    return stems;
}

void WalkElement(const Element& element, AssetLedger& ledger) {
    static const std::regex SOUND("sfx_\\w+");
    ledger.Mention(element.name);
    for (const Attribute& attribute : element.attributes) {
        // An attribute that gives an asset its own name is no use of it; counting it would make
        // every such asset look used.
        const bool isOwnName = attribute.name == "key" || (attribute.name == "name" && element.name == "clips");
        if (isOwnName) continue;
        for (const std::string_view word : Words(attribute.value)) ledger.Mention(std::string(word));
        // A match followed by '$' is the front part of a name that a parameter completes, so
        // "sfx_hit$kind" does not ask for "sfx_hit".
        if (std::smatch sound;
            std::regex_search(attribute.value, sound, SOUND) && !sound.suffix().str().starts_with('$')) {
            ledger.Need(Kind::Sound, sound.str(), attribute.where);
        }
    }
    for (const Element& child : element.children) WalkElement(child, ledger);
}

// What parameters make of a name only shows once the templates are expanded.
void WalkBlueprint(const Blueprint& blueprint, AssetLedger& ledger) {
    for (const ComponentBlueprint& component : blueprint.components) {
        for (const Attribute& attribute : component.attributes) {
            for (const std::string_view word : Words(attribute.value)) ledger.Mention(std::string(word));
        }
    }
    for (const Blueprint& child : blueprint.children) WalkBlueprint(child, ledger);
}

void WalkLiteral(const std::string& literal, const std::string& where, AssetLedger& ledger) {
    // The last character may not be an underscore or a brace, so a literal that is completed at
    // run time, such as "Name/unit_" or "Name/{}", is not taken for a whole key. "Name/gold" is.
    static const std::regex TERM("(Common|Desc|Dialog|GameScene|MainScene|Name|Push|Store)/\\w*[^_{}]");
    static const std::regex SOUND("(sfx|bgm)_\\w*[^_]");
    // These have the form of a whole sound name, but the code adds the rest, so they must not be
    // looked up as they stand.
    static const std::set<std::string> HALVES_OF_KEYS{"sfx_card", "sfx_skill"};
    const size_t bracket = literal.find('[');
    // For a literal with a bracket, the text inside counts: "x[Body]" mentions "Body". The length
    // drops the final character, which is taken to be the closing bracket.
    ledger.Mention(bracket == std::string::npos ? literal : literal.substr(bracket + 1, literal.size() - bracket - 2));
    if (std::regex_match(literal, TERM)) ledger.Need(Kind::Term, literal, where);
    if (std::regex_match(literal, SOUND) && !HALVES_OF_KEYS.contains(literal)) ledger.Need(Kind::Sound, literal, where);
}

}  // namespace

AssetLedger::AssetLedger() {
    for (const Sprite* sprite : SpriteCatalog::Instance().All()) _assets[Kind::Sprite].insert(sprite->name);
    for (const std::string& key : Blueprints::Instance().TemplateKeys()) _assets[Kind::Template].insert(key);
    for (const std::string& key : Terms::Instance().Keys()) _assets[Kind::Term].insert(key);
    for (const auto& [name, set] : ClipLibrary::Instance().Sets()) _assets[Kind::Clips].insert(name);
    // Sounds and waves are known by file name without its ending, so "sfx_hit.wav" is listed as
    // "sfx_hit".
    _assets[Kind::Sound] = StemsIn("audio");
    _assets[Kind::Waves] = StemsIn("waves");
}

void AssetLedger::Need(Kind kind, const std::string& key, const std::string& where) {
    Mention(key);
    // A non-fatal failure lets the walk go on, so one run lists all that is missing.
    if (!Has(kind, key)) ADD_FAILURE() << where << ": \"" << key << "\" is missing";
}

std::set<std::string> AssetLedger::Unused() const {
    std::set<std::string> unused;
    for (const auto& [kind, keys] : _assets) {
        // Both ranges must be sorted, which std::set ensures. Uses are not kept by kind, so one
        // mention covers a sprite and a sound of the same name.
        std::set_difference(keys.begin(), keys.end(), _used.begin(), _used.end(), std::inserter(unused, unused.end()));
    }
    return unused;
}

void WalkMarkup(AssetLedger& ledger) {
    for (const char* folder : {"scenes", "templates", "anim"}) {
        for (const Element& document : LoadMarkupFolder(AssetFolder::Path(), folder)) WalkElement(document, ledger);
    }
    Blueprints& blueprints = Blueprints::Instance();
    for (const std::string& name : blueprints.SceneNames()) WalkBlueprint(blueprints.Scene(name), ledger);
    for (const std::string& key : blueprints.TemplateKeys()) WalkBlueprint(blueprints.Template(key), ledger);
}

void WalkSources(AssetLedger& ledger) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (!file.is_regular_file()) continue;
        const std::string text = ReadFile(file);
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            // Counted before comment lines are skipped, so that reported line numbers match the
            // file.
            const std::string where = file.path().string() + ":" + std::to_string(++number);
            if (Trim(line).starts_with("//")) continue;
            // Cutting at the quotes puts the literals at the odd places: f("a", "b") gives f( then
            // a, a comma, b and the closing bracket.
            const std::vector<std::string_view> pieces = Split(line, '"');
            for (size_t i = 1; i < pieces.size(); i += 2) WalkLiteral(std::string(pieces[i]), where, ledger);
        }
    }
}
