#include "battle/units/boss.h"
#include "content/asset_ledger.h"
#include "game/game_fixture.h"
#include "platform/anim/animator.h"
#include "platform/scene/builder.h"
#include "platform/storage/asset_folder.h"

namespace {

class Content : public GameFixture {
protected:
    Content() { LaunchHome(); }

    // Builds and binds it without waking it.
    static void Check(const std::function<const Blueprint&()>& blueprint) {
        // A unit's behaviour is added to its body by code, so the handlers of its clips have to be found above it.
        Node& root = Instantiate("cat_default").Add<battle::Boss>().GetNode().AddChild();
        try {
            const Builder builder(blueprint(), root);
            for (const Animator* animator : root.FindAllBelow<Animator>()) CheckEvents(*animator);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    static void CheckEvents(const Animator& animator) {
        for (const Clip& clip : animator.Clips().clips) {
            for (const ClipEvent& event : clip.events) {
                EXPECT_NO_THROW(Action(animator.GetNode(), event.call)) << event.where << ": " << event.call;
            }
        }
    }
};

void CollectElementNames(const Element& element, std::set<std::string>& names) {
    names.insert(element.name);
    for (const Element& child : element.children) CollectElementNames(child, names);
}

TEST_F(Content, EverySceneTemplateAndClipBinds) {
    Blueprints& blueprints = Blueprints::Instance();
    for (const std::string& name : blueprints.SceneNames()) Check([&]() -> auto& { return blueprints.Scene(name); });

    // A template that markup uses is checked there, with its parameters and its surroundings.
    std::set<std::string> usedInMarkup;
    for (const char* folder : {"scenes", "templates"}) {
        for (const Element& root : LoadMarkupFolder(AssetFolder::Path(), folder))
            CollectElementNames(root, usedInMarkup);
    }
    for (const std::string& key : blueprints.TemplateKeys()) {
        if (!usedInMarkup.contains(key)) Check([&]() -> auto& { return blueprints.Template(key); });
    }
}

TEST_F(Content, NothingIsMissingAndNothingIsUnused) {
    AssetLedger ledger;
    WalkTables(ledger);
    WalkMarkup(ledger);
    WalkSources(ledger);
    for (const std::string& key : ledger.Unused()) ADD_FAILURE() << "nothing uses \"" << key << "\"";
}

}  // namespace
