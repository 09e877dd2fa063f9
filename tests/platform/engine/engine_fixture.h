/*
 * Gives engine tests a component that logs its life and its handlers' calls, and a fixture that
 * opens scenes from markup and advances the engine by fixed frames. A test opens nodes, steps,
 * then takes the log and compares it.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/engine/engine.h"
#include "support/core_fixture.h"

// Writes down what happens to it.
class Probe : public Component {
public:
    // Shared by all probes, so it shows the order between nodes and outlives them. It also
    // outlives a test, which is why the fixture clears it.
    static inline std::vector<std::string> log;

    Ref<Node> partner;
    std::vector<Ref<Probe>> followers;
    int index = 0;

    void Note(const std::string& word) { log.push_back(GetNode().name + " " + word); }
    void Vanish() { GetNode().Destroy(); }
    void Leave() { LoadScene("empty"); }
    // Takes the word by value, because a reference could dangle once the caller returns during the
    // delay.
    Task<> NoteLater(std::string word) {
        co_await Delay(100ms);
        Note(word);
    }

protected:
    void Bind(Binder& binder) override {
        BIND(index);
        BIND_OPTIONAL(partner, followers);
        BIND_HANDLERS(Note, Vanish, Leave);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy in " + Stage::Instance().SceneName()); }
};

class EngineFixture : public CoreFixture {
protected:
    EngineFixture() {
        Probe::log.clear();
        ComponentTypes::Instance().Add<Probe>();
        Define(R"(<scene name="empty"/>)");
    }

    void Step() override { engine.Step(FRAME_TIME); }

    static void Define(const std::string& markup) { Blueprints::Instance().Add(ParseMarkup(markup, "test.xml")); }
    void Open(const std::string& nodes) {
        Define("<scene name=\"test\">" + nodes + "</scene>");
        LoadScene("test");
        Step();
    }
    static Node& Named(const std::string& name) { return *Ref(Stage::Instance().Root().Find(name)); }
    // Empties the log too, so the next check sees only what came after.
    static std::vector<std::string> TakeLog() { return std::exchange(Probe::log, {}); }

    Engine engine;
};
