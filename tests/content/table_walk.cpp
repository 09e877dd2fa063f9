/*
 * Connects the game's own table walk to the asset ledger. The walk in model calls the auditor for
 * each key and fault it finds, and the auditor passes keys on to the ledger and turns faults into
 * test failures. The ledger is held by reference, so it has to outlive the auditor.
 */
#include <gtest/gtest.h>

#include "content/asset_ledger.h"
#include "model/table_audit.h"
#include "shell/patch/table_check.h"

using namespace model;

namespace {

// Tells the ledger what the tables ask for, and fails the test on each fault.
class LedgerAuditor : public TableAuditor {
public:
    explicit LedgerAuditor(AssetLedger& ledger) : _ledger(ledger) {}

    void Need(AssetKind kind, const std::string& key, const std::string& where) override {
        // These ask more of an asset than that it is there.
        if (kind == AssetKind::SkillEffect || kind == AssetKind::PackageRewards) {
            EXPECT_TRUE(shell::HasGameAsset(kind, key)) << where << ": " << key;
        }
        // Package rewards have no kind in the ledger, so the check above is their whole test. A
        // skill effect gets both checks, the second as a template.
        if (kind != AssetKind::PackageRewards) _ledger.Need(KindOf(kind), key, where);
    }
    void Mention(const std::string& key) override { _ledger.Mention(key); }
    void Fault(const std::string& where, const std::string& what) override { ADD_FAILURE() << where << ": " << what; }

private:
    static Kind KindOf(AssetKind kind) {
        // There is no default case, so a compiler can warn when a new kind is left out. Package
        // rewards end at the throw, which Need avoids by not asking for them.
        switch (kind) {
            case AssetKind::Sprite: return Kind::Sprite;
            case AssetKind::Template:
            case AssetKind::SkillEffect: return Kind::Template;
            case AssetKind::Term: return Kind::Term;
            case AssetKind::Sound: return Kind::Sound;
            case AssetKind::Waves: return Kind::Waves;
            case AssetKind::PackageRewards: break;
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
