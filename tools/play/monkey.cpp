/*
 * Sends random input to the game and then finds the way back to the home. Each act draws from one
 * random stream and goes through the driver, and the balances are checked after it if the game
 * still runs. ReturnHome also stands on its own: it taps whatever way out can be reached, waits a
 * little and looks again.
 */
#include "play/monkey.h"

#include "model/record/user_manager.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/stage.h"
#include "platform/ui/input.h"
#include "play/checks.h"
#include "play/nodes.h"
#include "shell/scene_stack.h"

namespace play {
namespace {

// With 300 ms of waiting after each attempt, this is at least ten minutes of simulated time.
constexpr int RETURN_ATTEMPTS = 2000;

class Monkey {
public:
    // Seed and start time alone decide the stream, so the same pair gives the same inputs again.
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.seed ^ driver.now.time_since_epoch().count()) {}

    void Act() {
        if (!_driver.IsRunning()) _driver.Launch();
        // The limits below add up, and each relies on the lines before it having returned: 0 to
        // 719 is a tap, 72 in 100, and 720 to 749 a hold, 3 in 100. What is left at the end, 995
        // to 999, changes the purchases.
        const int roll = _random.Below(1000);
        if (roll < 720) return _driver.PressAt(AnyButton(), 0s);
        if (roll < 750) return _driver.PressAt(AnyButton(), Seconds(_random.Range(0, 0.7f)));
        if (roll < 820) return _driver.PressAt(AnyPoint(), 0s);
        if (roll < 850) return Swipe();
        if (roll < 900) return _driver.PressBackKey();
        // Long enough for a battle to end now and then.
        if (roll < 906) return _driver.Wait(Seconds(_random.Range(5, 40)));
        if (roll < 965) return _driver.Wait(Seconds(_random.Range(0, 1.5f)));
        if (roll < 975) return GoAway();
        if (roll < 980) return JumpClock();
        if (roll < 983) return void(_driver.Game().RequestClose());
        if (roll < 995) return _driver.SetAds(AnyOf<AdBehaviour>());
        _driver.SetPurchases(AnyOf<PurchaseBehaviour>());
    }

private:
    template <class E>
    E AnyOf() {
        // Picks a place in the list of members and not a number, so the values of the enum may
        // have gaps.
        return EnumMembers<E>()[_random.Below(static_cast<int>(EnumMembers<E>().size()))].value;
    }

    // Braces evaluate x before y. With parentheses the order would be open, and a seed could give
    // different points on another compiler.
    Vec2 AnyPoint() { return Screen::Instance().size * Vec2{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)}; }

    // Mostly one that a press can reach.
    Vec2 AnyButton() {
        std::vector<Button*> buttons = Stage::Instance().Root().FindAllBelow<Button>();
        std::erase_if(buttons, [](const Button* button) { return !button->IsRunning(); });
        // A button may be covered or off the screen, so up to eight picks are tried before any
        // point will do.
        for (int attempt = 0; attempt < 8 && !buttons.empty(); ++attempt) {
            const Button* button = buttons[_random.Below(static_cast<int>(buttons.size()))];
            const Vec2 point = CenterOf(button->GetNode());
            if (Input::Instance().TargetAt(point) == button) return point;
        }
        return AnyPoint();
    }

    void Swipe() {
        Input::Instance().PointerDown(AnyPoint());
        _driver.Step();
        if (_driver.IsRunning()) Input::Instance().PointerUp(AnyPoint());
    }

    void GoAway() {
        _driver.Game().SetInBackground(true);
        // No frame is stepped in between, so the game meets the 0 to 89 minutes as one jump on its
        // return.
        _driver.now += std::chrono::minutes(_random.Below(90));
        _driver.Game().SetInBackground(false);
    }

    // From 24 hours back to 47 hours ahead, so the clock can also run backwards.
    void JumpClock() { _driver.now += std::chrono::hours(_random.Below(72) - 24); }

    Driver& _driver;
    RandomStream _random;
};

void CheckBalances() {
    model::UserManager& manager = model::UserManager::Instance();
    if (!manager.HasUserData()) return;
    const model::UserData& user = manager.GetUserData();
    if (user.GetGem() < 0) throw Failure("the gems fell below zero");
    if (user.GetCoin() < LargeNumber(0)) throw Failure("the coins fell below zero");
    if (user.GetItemCount(model::ITEM_TYPE::MILK) < 0) throw Failure("the milk fell below zero");
}

// The ways out of a dialog or a scene, in the order in which a player would try them.
bool TapAWayOut(Driver& driver) {
    // While a battle stands paused, OnClickOkay takes the place of OnClickCancel, which is then
    // not tried at all.
    const bool isPausedBattle = Stage::Instance().SceneName() == shell::GAME_SCENE && Clock::TimeScale() == 0;
    const std::string leave = isPausedBattle ? "OnClickOkay" : "OnClickCancel";
    for (const std::string& name :
         {std::string("OnClickCloseAd"), leave, std::string("OnClickOkay"), std::string("closeBtn"),
          std::string("OnClickClose"), std::string("OnClickExit"), std::string("backBtn"), std::string("OnClickPause"),
          std::string("OnClickCard(0)")}) {
        if (!driver.CanTap(name)) continue;
        // Pressed where it is now, without the wait for a steady node that Tap makes. If the press
        // misses, the next attempt of ReturnHome tries again.
        driver.PressAt(CenterOf(*FindShown(name)), 0s);
        return true;
    }
    return false;
}

}  // namespace

void PlayMonkey(Driver& driver, int inputs) {
    Monkey monkey(driver);
    for (int i = 0; i < inputs; ++i) {
        monkey.Act();
        if (driver.IsRunning()) CheckBalances();
    }
    // The random behaviours would otherwise stay in force on the way home and for whatever the
    // caller does next.
    driver.SetAds(AdBehaviour::Watch);
    driver.SetPurchases(PurchaseBehaviour::Ok);
    ReturnHome(driver);
}

void ReturnHome(Driver& driver) {
    for (int attempt = 0; attempt < RETURN_ATTEMPTS; ++attempt) {
        if (!driver.IsRunning()) driver.Launch();
        // The scene alone is not enough: a dialog on top of the home would cover the battle
        // button.
        if (Stage::Instance().SceneName() == shell::MAIN_SCENE && driver.CanTap("OnClickBattle")) return;
        TapAWayOut(driver);
        driver.Wait(300ms);
    }
    throw Failure("the home cannot be reached from " + Stage::Instance().SceneName() + ", dialog " + TopDialogClass());
}

}  // namespace play
