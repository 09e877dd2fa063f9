#pragma once

#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/switch_button.h"

namespace shell {

class SettingDialog : public BaseDialog {
public:
    void OnClickInquiry();
    void OnClickAgreement();
    void OnClickLng();
    void OnClickManagerDialog();

    static void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    // Percent-encoding, in which a space is %20: mail programs would show a plus sign.
    static std::string MyEscapeURL(std::string_view url);

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    Ref<Node> manageBtn;
    Ref<SwitchButton> bgmSwitchButton;
    Ref<SwitchButton> sfxSwitchButton;
    TemplateKey cheatDialogPrefab;
};

}  // namespace shell
