#pragma once

#include "model/record/save_problem.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

// The reason of a failed save, as one plain sentence for the player ("The disk is full.").
std::string SaveProblemText(SAVE_PROBLEM problem);

// Tells the player, over every scene, that the progress could not be saved and why, for as long as the last save of
// the record or of the preferences failed; meanwhile it tries again after a short wait, and once more after each
// failure. The start-up scene makes it, and it is kept from then on. It sits where the scene's NoticeSpot is, or else
// below the top bar, where the scenes' NoticeRooms make room for it; it takes the presses that land on it.
class SaveNotice : public Component, public Singleton<SaveNotice> {
public:
    static constexpr Seconds RETRY_WAIT = 10s;

    bool IsNoticeShown() const { return _shown.has_value(); }

protected:
    void Bind(Binder& binder) override { BIND(savePanel, saveReason); }
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Show(std::optional<SAVE_PROBLEM> problem);
    Task<> RetryLater();

    Ref<Node> savePanel;
    Ref<Text> saveReason;

    std::optional<SAVE_PROBLEM> _shown;
    bool _isRetrying = false;
    // Its own place, below the top bar.
    Vec2 _ownPosition{};
};

}  // namespace shell
