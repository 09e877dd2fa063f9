/*
 * Runs two sound switches, the mail and terms links, and a button for the developer panel that
 * only development builds show. Start reads the stored switch states; each later flip goes both to
 * TSManager, for the sound now, and to Preferences, under the same keys from which TSManager takes
 * its first volumes.
 */
#include "shell/settings/setting_dialog.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/core/terms.h"
#include "platform/services/link_opener.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/etc_manager.h"
#include "shell/sound/ts_manager.h"

namespace shell {
namespace {

#ifdef PAWLINE_DEVELOPMENT
constexpr bool HAS_DEVELOPER_PANEL = true;
#else
constexpr bool HAS_DEVELOPER_PANEL = false;
#endif

void Connect(SwitchButton& button, const char* preference, void (TSManager::*setVolume)(float)) {
    // A preference that was never stored counts as on. The state is set before the handler is
    // attached, so this call can't run it.
    button.SetEnable(Preferences::Instance().GetInt(preference, 1) == 1);
    // Captured by value, since the handler outlives this call. The preference pointer must stay
    // valid as long, as the string literals passed by Start do.
    button.SetOnValueChanged([=](bool isOn) {
        (TSManager::Instance().*setVolume)(isOn ? 1 : 0);
        Preferences::Instance().SetInt(preference, isOn ? 1 : 0);
    });
}

}  // namespace

void SettingDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(manageBtn, bgmSwitchButton, sfxSwitchButton, cheatDialogPrefab);
    BIND_HANDLERS(OnClickInquiry, OnClickAgreement, OnClickLng, OnClickManagerDialog);
}

void SettingDialog::Start() {
    manageBtn->SetActive(HAS_DEVELOPER_PANEL);
    Connect(*bgmSwitchButton, "bgm", &TSManager::SetBgmVolume);
    Connect(*sfxSwitchButton, "sfx", &TSManager::SetSfxVolume);
    BaseDialog::Start();
}

void SettingDialog::OnClickInquiry() {
    SendEmail(Settings::Instance().supportEmail, Localize("Common/inquiry_title"), Localize("Common/inquiry_content"));
}

void SettingDialog::OnClickAgreement() { LinkOpener::Instance().OpenURL(Settings::Instance().termsUrl); }

void SettingDialog::OnClickLng() { EtcManager::Instance().ShowAlertDialog(Localize("Dialog/dl_st_8"), true); }

void SettingDialog::OnClickManagerDialog() {
    // Hiding the button doesn't unbind its handler, so the build is checked here as well.
    if (!HAS_DEVELOPER_PANEL) return;
    OpenDialog(cheatDialogPrefab, DIALOG_TYPE::DEFAULT);
    OnClickClose();
}

void SettingDialog::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    // Escaping keeps an & or # inside the text from ending its field early.
    LinkOpener::Instance().OpenURL("mailto:" + email + "?subject=" + MyEscapeURL(subject) +
                                   "&body=" + MyEscapeURL(body));
}

std::string SettingDialog::MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (const char letter : url) {
        // isalnum is undefined for negative values, which the bytes of non-ASCII text have where
        // char is signed.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = std::isalnum(byte) || std::string_view("-_.*").find(letter) != std::string_view::npos;
        // Works byte by byte: "a b&" becomes "a%20b%26", and a two-byte UTF-8 letter such as é
        // becomes "%C3%A9".
        escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace shell
