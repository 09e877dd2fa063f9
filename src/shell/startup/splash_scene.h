#pragma once

#include "platform/core/terms.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

// Starts the outside services, loads the tables and the record, and opens the first scene. If either cannot be read
// with a downloaded table patch, that patch is switched off and the built-in tables are tried. If either cannot be read
// with those, it says so with the cause that it met, changes nothing, and stays until the player quits by its button or
// by the window's close. Any other fault on the way is shown as one that kept the game from starting, with no word
// about the save.
class SplashScene : public Component {
protected:
    void Bind(Binder& binder) override {
        BIND(transitionsFX, loadingText, failurePanel, failureText);
        BIND_HANDLERS(OnClickQuit);
    }
    void Start() override { StartUp(); }

private:
    Task<> StartUp();
    Task<> LoadData(Task<> opening);
    Task<bool> LoadTables();
    // The end of the load that is running, and whether it succeeded.
    Task<bool> AwaitTables();
    Task<bool> LoadRecord();
    void OnClickQuit();
    void ShowFailure(const char* term, const std::vector<Placeholder>& placeholders);

    Ref<Camera> transitionsFX;
    Ref<Node> loadingText;
    Ref<Node> failurePanel;
    Ref<Text> failureText;
};

}  // namespace shell
