/*
 * Fills a page for each age of the time line and then scrolls to the player's own. Start sets the
 * headings and sets off LoadAgeImage, which waits for one picture after another and begins the
 * scroll when the last page is done.
 */
#include "lobby/upgrade/age_line_scene_manager.h"

#include "lobby/age_text.h"
#include "model/record/user_manager.h"
#include "shell/sp_manager.h"

namespace lobby {
namespace {

// How far the bar from the player's age stops short of the next.
constexpr float BAR_SHORTFALL = 324;

}  // namespace

void AgeLineSceneManager::Bind(Binder& binder) {
    BIND(scrollView, title, difficulty, ageDesc, ageImages, ageNames, progressBars, progressCircles, locks,
         grayScaleMaterial);
    BIND_HANDLERS(OnScrollChanged);
}

void AgeLineSceneManager::Start() {
    title->SetText(TimeLineTitle());
    difficulty->SetText(IsDifficultyShown() ? Localize("MainScene/al_2", {TimeLineDifficulty()})
                                            : Localize("MainScene/al_3"));
    LoadAgeImage();
}

Task<> AgeLineSceneManager::LoadAgeImage() {
    const int myAge = User().GetMyAge();
    for (int slot = 0; slot < std::ssize(progressBars); ++slot) {
        // Pages fill in order as their pictures arrive. The checked accesses throw if a list is
        // shorter than progressBars, which sets the number of pages.
        ageImages.at(slot)->sprite = co_await SpManager::Instance().GetPlanetImage(slot);
        ageNames.at(slot)->SetText(AgeName(slot));
        ShowProgress(slot, myAge);
    }
    StartScroll(myAge);
}

void AgeLineSceneManager::ShowProgress(int slot, int myAge) {
    const bool isReached = slot <= myAge;
    progressBars.at(slot)->SetActive(isReached);
    progressCircles.at(slot)->SetActive(isReached);
    // Only the bar at the player's age is shortened, and not on the last page, which has no next
    // age. At age 2 bars 0 to 2 show and bar 2 alone stops short.
    if (slot == myAge && slot + 1 < std::ssize(progressBars)) progressBars[slot]->sizeDelta.x = -BAR_SHORTFALL;
    locks.at(slot)->SetActive(!isReached);
    ageImages.at(slot)->material = isReached ? Material::Default : grayScaleMaterial;
}

Task<> AgeLineSceneManager::StartScroll(int age) {
    // Scrolls forward only: a view already at or past the age stays put. The loop ends only
    // because each scroll moves CurrentPage on.
    while (scrollView->CurrentPage() < age) {
        co_await Frames(2);
        scrollView->ScrollToPage(scrollView->CurrentPage() + 1);
    }
}

}  // namespace lobby
