#pragma once

#include "shell/dialogs/base_dialog.h"
#include "shell/items/inven_item.h"

namespace shell {

// Reveals a boss's drop, which the player owns already; closing it early only ends the reveal.
class BossResultDialog : public BaseDialog {
public:
    void SetData(const std::vector<int>& indexList);
    Task<> Show();

protected:
    void Bind(Binder& binder) override;

private:
    Ref<Node> okayBtn;
    Ref<Node> gridContent;
    TemplateKey invenItemPrefab;

    std::vector<Ref<InvenItem>> _resultList;
};

}  // namespace shell
