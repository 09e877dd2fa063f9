#pragma once

#include "lobby/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace lobby {

// The ages of the current time line, a page each, along a track that shows how far the player has come.
class AgeLineSceneManager : public Component {
public:
    Task<> LoadAgeImage();
    // Steps page by page to that age.
    Task<> StartScroll(int age);
    void OnScrollChanged() {}

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    void ShowProgress(int slot, int myAge);

    Ref<SnapScrollView> scrollView;
    Ref<Text> title;
    Ref<Text> difficulty;
    Ref<Text> ageDesc;
    // One entry for each page.
    std::vector<Ref<Image>> ageImages;
    std::vector<Ref<Text>> ageNames;
    std::vector<Ref<Node>> progressBars;
    std::vector<Ref<Node>> progressCircles;
    std::vector<Ref<Node>> locks;
    Material grayScaleMaterial = Material::Grey;
};

}  // namespace lobby
