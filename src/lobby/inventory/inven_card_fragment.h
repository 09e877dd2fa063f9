/*
 * Ties the shared summon tab to cards: their summon kind, list and table size.
 */
#pragma once

#include "lobby/inventory/summon_fragment.h"

namespace lobby {

class InvenCardFragment : public SummonFragment {
public:
    InvenCardFragment() : SummonFragment(CARD_SUMMON) {}

protected:
    void FillList() override;
    size_t TableSize() const override { return CardData::List().size(); }
};

}  // namespace lobby
