/*
 * Sends presses, moves and releases to buttons on a canvas and reads from the probe log which
 * handlers ran. The canvas carries the probe, so entries begin with "ui", and its own start is
 * dropped from the log before a test goes on.
 */
#include "platform/engine/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointer : public EngineFixture {
protected:
    void OpenCanvas(const std::string& nodes) {
        Open(R"(<Canvas name="ui"><with.Probe/>)" + nodes + "</Canvas>");
        TakeLog();
    }
    // Steps after each half, so the press and the release fall in different frames.
    void Swipe(Vec2 from, Vec2 to) {
        Input::Instance().PointerDown(from);
        Step();
        Input::Instance().PointerUp(to);
        Step();
    }
    void Tap(Vec2 point) { Swipe(point, point); }
};

TEST_F(Pointer, TheTopmostTargetTakesThePressAndOnlyAReleaseOverItClicks) {
    OpenCanvas(R"xml(<Button size="400" onClick="Note(under)"/>
                  <Button size="100" onClick="Note(over)" onRelease="Note(up)"/>
                  <Button anchor="top-left" at="50 -50" size="100" interactable="false" onClick="Note(off)"/>)xml");
    Tap({0, 0});
    Tap({150, 0});
    // Pressed on the small button and released on the large one: the first gets its release, but
    // neither gets a click.
    Swipe({0, 0}, {150, 0});
    Tap({-310, 590});
    EXPECT_THAT(TakeLog(), ElementsAre("ui up", "ui over", "ui under", "ui up"));
}

TEST_F(Pointer, AButtonMayDestroyItselfOrItsSceneWhilePressed) {
    OpenCanvas(R"(<Probe name="doomed" size="100"><with.Button onPress="Vanish" onClick="Leave"/></Probe>)");
    Tap({0, 0});
    // The press destroyed the button, so the click that would have left the scene never came.
    EXPECT_EQ(Stage::Instance().SceneName(), "test");
    EXPECT_EQ(Stage::Instance().Root().Find("doomed"), nullptr);
}

TEST_F(Pointer, AListScrollsInsteadOfClickingCoastsToItsEndAndClipsPresses) {
    OpenCanvas(R"xml(<ScrollView size="300">
                    <VerticalLayout name="content"><with.ContentSizeFitter/>
                      <Button size="300" onClick="Note(first)"/><Button size="300" onClick="Note(second)"/>
                    </VerticalLayout>
                  </ScrollView>)xml");
    // The view reaches from -150 to 150, so this falls on the part of the second button that is
    // clipped away.
    Tap({0, -200});
    Input::Instance().PointerDown({0, -100});
    for (int y = -80; y <= 20; y += 20) {
        Input::Instance().PointerMove({0, y});
        Step();
    }
    Input::Instance().PointerUp({0, 20});
    StepFor(3s);
    EXPECT_THAT(TakeLog(), IsEmpty());
    // The content is 600 high in a view of 300, so its end is at 300. The drag covers at most 120
    // of that and coasting does the rest.
    EXPECT_NEAR(Named("content").position.y, 300, 0.5);

    Tap({0, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("ui second"));
}

}  // namespace
