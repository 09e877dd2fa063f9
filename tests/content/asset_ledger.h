#pragma once

#include <map>
#include <set>
#include <string>

// The kinds of asset that are asked for by key.
enum class Kind { Sprite, Template, Term, Sound, Waves, Clips };

// Every asset of the running game, and which of them something has asked for.
class AssetLedger {
public:
    AssetLedger();

    bool Has(Kind kind, const std::string& key) const { return _assets.at(kind).contains(key); }
    // Fails the test, naming `where`, when there is no such asset.
    void Need(Kind kind, const std::string& key, const std::string& where);
    // Counts as a use of any asset with this key.
    void Mention(const std::string& key) { _used.insert(key); }
    std::set<std::string> Unused() const;

private:
    std::map<Kind, std::set<std::string>> _assets;
    std::set<std::string> _used;
};

// The keys that the code builds from table rows.
void WalkTables(AssetLedger& ledger);
// The keys that are written in the markup and in the sources.
void WalkMarkup(AssetLedger& ledger);
void WalkSources(AssetLedger& ledger);
