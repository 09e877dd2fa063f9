#pragma once

#include "platform/ui/button.h"
#include "shell/prelude.h"

namespace shell {

using Callback = std::function<void()>;

// The behaviour that every dialog shares. Its template's root carries a Canvas, and may hold nodes tagged "Dialog" (the
// panel), "DialogCloseBtn", "DialogBack", "DialogOkayBtn" and "DialogCancelBtn". It closes once; later calls do
// nothing.
class BaseDialog : public Component {
public:
    void OnClickOkay();
    void OnClickCancel();
    void OnClickClose() { OnClickCancel(); }
    // Hides and destroys it, without the close callbacks.
    virtual void Close();
    bool IsClosed() const { return _isClosed; }

    // Each appends a callback; an empty one is ignored.
    void SetOnOkay(Callback action) { _onOkayAction.push_back(std::move(action)); }
    void SetOnClose(Callback action) { _onCloseAction.push_back(std::move(action)); }
    void SetOnDestroyed(Callback action) { _onDestroyAction.push_back(std::move(action)); }

    void SetOneButton();
    void RefreshContent();
    // Null when there is none.
    Node* GetImageByTag(std::string_view tag) const;
    Node* GetButtonByTag(std::string_view tag) const;
    // Makes a tap on the node close the dialog.
    void CloseOnTap(Node& node);

protected:
    void Bind(Binder& binder) override { BIND_HANDLERS(OnClickOkay, OnClickCancel, OnClickClose); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<Callback> _onDestroyAction;
    std::vector<Callback> _onOkayAction;
    std::vector<Callback> _onCloseAction;

private:
    void CloseAfter(const std::vector<Callback>& callbacks);

    bool _isClosed = false;
};

}  // namespace shell
