#include <gtest/gtest.h>

#include "content/asset_ledger.h"
#include "model/table_audit.h"

using namespace model;

namespace {

// Tells the ledger what the tables ask for, and fails the test on each fault.
class LedgerAuditor : public TableAuditor {
public:
    explicit LedgerAuditor(AssetLedger& ledger) : _ledger(ledger) {}

    void Need(AssetKind kind, const std::string& key, const std::string& where) override {
        _ledger.Need(KindOf(kind), key, where);
    }
    void Mention(const std::string& key) override { _ledger.Mention(key); }
    void Fault(const std::string& where, const std::string& what) override { ADD_FAILURE() << where << ": " << what; }

private:
    static Kind KindOf(AssetKind kind) {
        switch (kind) {
            case AssetKind::Sprite: return Kind::Sprite;
            case AssetKind::Template: return Kind::Template;
            case AssetKind::Term: return Kind::Term;
            case AssetKind::Sound: return Kind::Sound;
            case AssetKind::Waves: return Kind::Waves;
        }
        throw std::invalid_argument("no such kind of asset");
    }

    AssetLedger& _ledger;
};

}  // namespace

void WalkTables(AssetLedger& ledger) {
    LedgerAuditor auditor(ledger);
    model::WalkTables(auditor);
}
