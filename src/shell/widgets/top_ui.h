#pragma once

#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

// The lobby's top bar: coins, gems and the settings button.
class TopUI : public Component {
public:
    Task<> RefreshUI();
    void OnClickSetting();

protected:
    void Bind(Binder& binder) override;
    void Start() override { RefreshUI(); }

private:
    Ref<Text> coinText;
    Ref<Text> gemText;
    TemplateKey settingDialogPrefab;
};

}  // namespace shell
