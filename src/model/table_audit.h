#pragma once

#include <functional>
#include <string>

#include "model/tables/game_tables.h"

namespace model {

// The kinds of asset that table rows name by key. A SkillEffect is a template with a skill at its root;
// PackageRewards asks whether the store's package card has room for as many rewards as the key says.
enum class AssetKind { Sprite, Template, Term, Sound, Waves, SkillEffect, PackageRewards };

// What a walk over the tables finds. `where` names the row, as "CardData row 7".
class TableAuditor {
public:
    virtual ~TableAuditor() = default;
    // An asset that the game will ask for by this key.
    virtual void Need(AssetKind kind, const std::string& key, const std::string& where) = 0;
    // An asset that the game shows if it is there.
    virtual void Mention(const std::string& /*key*/) {}
    // Something that a start, the lobby or a battle would fail on.
    virtual void Fault(const std::string& where, const std::string& what) = 0;
};

// Walks the tables in use as the game reads them: every table has rows, every number is within its range (the
// ranges of docs/content.md), every row that a row names is there, time lines are numbered 1 to N, each kind of bonus
// has each of its levels once, every item's bonuses add up at every level, and every key that the game builds from a
// row is passed to Need. A row that throws on the way is one Fault, and the walk goes on.
void WalkTables(TableAuditor& auditor);

using AssetLookup = std::function<bool(AssetKind kind, const std::string& key)>;

// Throws TableError, naming the row, at the first thing about these tables, as ReadAllTables gives them, that
// WalkTables finds, with `hasAsset` answering its Needs. The tables, and those in use, are as they were afterwards.
// Main thread only: these tables stand in for those in use during the walk.
void AuditTables(AllContents& contents, const AssetLookup& hasAsset);

}  // namespace model
