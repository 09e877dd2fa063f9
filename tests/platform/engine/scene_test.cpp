/*
 * Runs scenes from markup through the engine and checks the order of component calls, what
 * outlives a scene change, how fields find their nodes, how mistakes are reported and how clips
 * play. Most checks compare the probes' log, which is taken after the steps that let a change
 * happen.
 */
#include "platform/anim/animator.h"
#include "platform/engine/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Scenes = EngineFixture;

TEST_F(Scenes, ComponentsLiveInOrderAndEndWhileTheirSceneIsStillTheActiveOne) {
    Open(R"(<Probe name="a"><Probe name="b" active="false"/></Probe>)");
    // An inactive node is awakened but neither enabled nor started, and starts come after every
    // awake.
    EXPECT_THAT(TakeLog(), ElementsAre("a awake", "a enable", "b awake", "a start"));

    Named("b").SetActive(true);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("b enable", "b start"));

    LoadScene("empty");
    Step();
    // Both are disabled before either is destroyed, and the old scene's name still holds while
    // they are.
    EXPECT_THAT(TakeLog(), ElementsAre("a disable", "b disable", "a destroy in test", "b destroy in test"));
}

TEST_F(Scenes, AChangeEndsWaitsTweensAndHandlesButSparesWhatIsKept) {
    Open(R"(<Probe name="gone"/><Probe name="kept"/>)");
    const Ref<Node> gone = Named("gone");
    Stage::Instance().Keep(Named("kept"));
    for (const char* name : {"gone", "kept"}) Named(name).Get<Probe>().NoteLater("woke");
    // Would complete after 100 ms, so the callback fails the test if the tween outlives its node.
    const Tween tween = TweenMove(*gone, {1, 1}, 100ms).OnComplete([] { ADD_FAILURE(); });

    const auto activate = Stage::Instance().PrepareScene("empty");
    Step();
    // Preparing a scene leaves the current one in place until activate is called, even across a
    // step.
    ASSERT_TRUE(gone);
    activate();
    Step();
    // Drops what the change itself logged, so that only the delayed notes can remain.
    TakeLog();
    StepFor(1s);

    EXPECT_THAT(TakeLog(), ElementsAre("kept woke"));
    EXPECT_FALSE(tween.IsPlaying());
    // The reference outlives its node, and using it then throws.
    EXPECT_THROW(gone->SetActive(true), std::logic_error);
}

TEST_F(Scenes, AFieldBindsToItsOwnTemplateBeforeOneThatIsUsedInIt) {
    Define(R"(<templates><template key="inner" number="0">
                <Probe index="$number"><Node name="partner" tag="inner"/></Probe>
              </template></templates>)");
    // The outer partner lies three levels down and last in the markup, while those inside the
    // inner templates lie two levels down. A plain search by depth or by order would find one of
    // theirs first.
    Open(R"(<Probe name="outer">
              <inner name="followers" number="1"/><inner name="followers" number="2"/>
              <Node><Node><Node name="partner" tag="outer"/></Node></Node>
            </Probe>)");
    const Probe& outer = Named("outer").Get<Probe>();
    EXPECT_EQ(outer.partner->tag, "outer");
    ASSERT_EQ(outer.followers.size(), 2);
    EXPECT_EQ(outer.followers[1]->index, 2);
    EXPECT_EQ(outer.followers[1]->partner->Parent(), &outer.followers[1]->GetNode());
}

TEST_F(Scenes, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<Nonsense/>)", "no component Nonsense"},
        {R"(<nonsense/>)", "no template"},
        {R"(<Probe colour="red"/>)", "no attribute colour"},
        {R"(<Probe index="one"/>)", "not a whole number"},
        {R"(<Probe partner="nobody"/>)", "no node \"nobody\""},
        {R"(<Button onClick="Nothing"/>)", "handler Nothing"},
        {R"(<Node at="$where"/>)", "unknown parameter"},
    };
    int number = 0;
    for (const auto& [markup, message] : cases) {
        // A new key for each case, since the templates stay defined from one to the next.
        const std::string key = "bad" + std::to_string(++number);
        Define(fmt::format("<templates><template key='{}'><Probe>\n\n{}</Probe></template></templates>", key, markup));
        EXPECT_THAT([&] { Instantiate(key); }, testing::ThrowsMessage<ContentError>(
                                                   AllOf(testing::StartsWith("test.xml:3: "), HasSubstr(message))));
    }
    EXPECT_THAT(Stage::Instance().Root().Children(), IsEmpty());
    // Not even the valid probe round each mistake was awakened.
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Scenes, AClipPosesFromRestFiresEachEventOnceAndCanBeFrozen) {
    ClipLibrary::Instance().Add(ParseMarkup(R"xml(<animations><clips name="arm">
        <clip name="Idle" length="1" loop="true"/>
        <clip name="Swing" length="1" next="Idle">
          <track node="paw" ease="Linear" x="0:0 1:4"/><event at="0.6" call="Note(hit)"/>
        </clip>
        <clip name="Die" length="1"><event at="0.1" call="Vanish"/><event at="0.1" call="Leave"/></clip>
      </clips></animations>)xml",
                                            "clips.xml"));
    Open(R"(<Probe name="cat"><with.Animator clips="arm"/><Node name="paw" at="10 0"/></Probe>)");
    TakeLog();
    auto& animator = Named("cat").Get<Animator>();
    animator.Play("Swing");
    StepFor(500ms);
    animator.speed = 0;
    StepFor(1s);
    // The track goes from 0 to 4 in one second, so it gives 2 at the half, added to the rest of
    // 10. Had the clip run on, the event at 0.6 would be in the log by now.
    EXPECT_NEAR(Named("paw").position.x, 12, 0.01);
    EXPECT_THAT(TakeLog(), IsEmpty());

    animator.speed = 1;
    StepFor(3s);
    EXPECT_THAT(TakeLog(), ElementsAre("cat hit"));
    // Swing has ended and Idle has no track for the paw, so it is back at exactly its rest.
    EXPECT_EQ(Named("paw").position.x, 10);

    // Both events are due at 0.1 and the first destroys the node that is playing the clip. The
    // second still has to run, as the change of scene shows.
    animator.Play("Die");
    StepFor(1s);
    EXPECT_EQ(Stage::Instance().SceneName(), "empty");
}

}  // namespace
