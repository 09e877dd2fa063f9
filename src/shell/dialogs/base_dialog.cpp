/*
 * Runs a dialog's life: it pops in, wires its close button, and closes through okay or cancel.
 * Both ways go through CloseAfter, which lets only the first one run its callbacks and then
 * destroys the node. Callbacks for destruction are separate and run from OnDestroy, however the
 * dialog went.
 */
#include "shell/dialogs/base_dialog.h"

#include "platform/anim/tween.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/widgets/default_button.h"

namespace shell {
namespace {

void RunAll(const std::vector<Callback>& callbacks) {
    for (const Callback& callback : callbacks) {
        if (callback) RunGuarded(callback);
    }
}

template <class T>
Node* FindTagged(Node& root, std::string_view tag) {
    for (T* component : root.FindAllBelow<T>()) {
        if (component->GetNode().tag == tag) return &component->GetNode();
    }
    return nullptr;
}

}  // namespace

void BaseDialog::Awake() {
    // A dialog is listed only after it has been made, so with two already open this one gets order
    // 2.
    GetNode().Get<Canvas>().order = DialogManager::Instance().GetDialogOrder();
    if (Node* panel = GetImageByTag("Dialog")) {
        panel->scale = Vec2(0.5f);
        TweenScale(*panel, Vec2(1), 200ms).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void BaseDialog::Start() {
    if (Node* closeButton = GetImageByTag("DialogCloseBtn")) {
        CloseOnTap(*closeButton);
        closeButton->GetOrAdd<DefaultButton>();
    }
}

void BaseDialog::OnDestroy() { RunAll(_onDestroyAction); }

void BaseDialog::OnClickOkay() { CloseAfter(std::exchange(_onOkayAction, {})); }

void BaseDialog::OnClickCancel() { CloseAfter(std::vector(_onCloseAction)); }

void BaseDialog::CloseAfter(const std::vector<Callback>& callbacks) {
    // Set before the callbacks run, so a click made from inside one of them does not start a
    // second round.
    if (std::exchange(_isClosed, true)) return;
    RunAll(callbacks);
    Close();
}

void BaseDialog::Close() {
    // Close can also be called directly, and the flag then turns later clicks into nothing.
    _isClosed = true;
    SetShown(false);
    GetNode().Destroy();
}

void BaseDialog::CloseOnTap(Node& node) { node.GetOrAdd<Button>().SetOnClick(Action(GetNode(), "OnClickClose")); }

void BaseDialog::SetOneButton() {
    Node* okay = GetButtonByTag("DialogOkayBtn");
    Node* cancel = GetButtonByTag("DialogCancelBtn");
    // Without both buttons the layout is left as it is.
    if (!okay || !cancel) return;
    cancel->SetActive(false);
    okay->position.x = 0;
}

void BaseDialog::RefreshContent() {
    for (ContentSizeFitter* fitter : GetNode().FindAllBelow<ContentSizeFitter>()) fitter->LayOut();
}

Node* BaseDialog::GetImageByTag(std::string_view tag) const { return FindTagged<Image>(GetNode(), tag); }

Node* BaseDialog::GetButtonByTag(std::string_view tag) const { return FindTagged<Button>(GetNode(), tag); }

}  // namespace shell
