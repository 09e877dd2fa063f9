#pragma once

#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

// Starts the outside services, loads the tables and the record, and opens the first scene. If either cannot be read
// with a downloaded table patch, that patch is switched off and the built-in tables are tried. If either cannot be read
// with those, it says so, changes nothing, and stays.
class SplashScene : public Component {
protected:
    void Bind(Binder& binder) override { BIND(transitionsFX, loadingText, failurePanel, failureText); }
    void Start() override { StartUp(); }

private:
    Task<> StartUp();
    Task<> LoadData(Task<> opening);
    Task<bool> LoadTables();
    // The end of the load that is running, and whether it succeeded.
    Task<bool> AwaitTables();
    Task<bool> LoadRecord();
    void ShowFailure(const char* term, const std::filesystem::path& file);

    Ref<Camera> transitionsFX;
    Ref<Node> loadingText;
    Ref<Node> failurePanel;
    Ref<Text> failureText;
};

}  // namespace shell
