#pragma once

#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

// Starts the outside services, loads the tables and the record, and opens the first scene. If either cannot be read it
// says so, changes nothing, and stays.
class SplashScene : public Component {
protected:
    void Bind(Binder& binder) override { BIND(transitionsFX, loadingText, failurePanel, failureText); }
    void Start() override { StartUp(); }

private:
    Task<> StartUp();
    Task<> LoadData(Task<> opening);
    Task<bool> LoadTables();
    bool LoadRecord();
    void ShowFailure(const char* term, const std::filesystem::path& file);

    Ref<Camera> transitionsFX;
    Ref<Node> loadingText;
    Ref<Node> failurePanel;
    Ref<Text> failureText;
};

}  // namespace shell
