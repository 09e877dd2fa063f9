#pragma once

#include "model/record/user_manager.h"
#include "platform/ui/image.h"
#include "shell/sp_manager.h"

namespace shell {

class AgeIcon : public Component {
public:
    // By position in the current time line. Throws std::out_of_range.
    void SetIcon(int ageIndex) {
        if (const RowPtr<AgeData> age = UserManager::Instance().GetAgeListFromTimeLine().at(ageIndex)) SetIcon(*age);
    }
    void SetIcon(const AgeData& ageData) { icon->sprite = SpManager::Instance().GetAgeIcon(ageData.index); }

protected:
    void Bind(Binder& binder) override {
        // Its own comes first: a search by name would reach any other "icon" of the scene.
        icon = GetNode().Find<Image>();
        if (icon) return;
        BIND(icon);
    }

private:
    Ref<Image> icon;
};

}  // namespace shell
