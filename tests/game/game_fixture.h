#pragma once

#include <gmock/gmock.h>

#include "model/record/user_manager.h"
#include "platform/scene/stage.h"
#include "play/nodes.h"
#include "play/script.h"
#include "shell/prelude.h"

using namespace shell;

// The whole game, for what a playtest cannot check by itself. While it runs, its singletons are there to be used.
class GameFixture : public testing::Test {
protected:
    // Lines of the playtest language; one that does not hold ends the test.
    void Play(std::string_view script) { play::RunScript(driver, script); }

    // Launches onto the home, past the tutorial, with these further fields in the record.
    void LaunchHome(const std::string& fields = {}) {
        driver.WriteRecord(R"({"_tutorialStep": 3)" + (fields.empty() ? "" : ", " + fields) + "}");
        Play("launch\nuntil scene 1.MainScene\nwait 1");
    }

    play::Driver driver;
};
