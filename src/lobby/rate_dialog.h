#pragma once

#include <span>

#include "lobby/prelude.h"
#include "model/constants.h"
#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"

namespace lobby {

// Pages through the odds of the five rarities, a level to a page; browsing changes nothing in the record. A subclass
// gives the table, sets `_summonLv` and calls Refresh. Its template holds a `rate_panel`.
class RateDialog : public BaseDialog {
public:
    void Refresh();
    void OnClickPrev() { TurnPage(-1); }
    void OnClickNext() { TurnPage(1); }

protected:
    // The rows are by level - 1, and must outlive the dialog.
    explicit RateDialog(std::span<const Const::RarityRates> rates) : _rates(rates) {}

    void Bind(Binder& binder) override;
    virtual std::string LevelText() const { return std::to_string(_summonLv); }

    int _summonLv = 1;

private:
    void TurnPage(int step);
    int MaxLevel() const { return static_cast<int>(_rates.size()); }

    Ref<Text> summonLvText;
    std::vector<Ref<Text>> sumonRateTextList;
    Ref<Button> prevBtn;
    Ref<Button> nextBtn;

    std::span<const Const::RarityRates> _rates;
};

}  // namespace lobby
