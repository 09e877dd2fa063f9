#pragma once

#include <string>

#include "model/table_audit.h"
#include "shell/prelude.h"

namespace shell {

// The family of components, in ComponentTypes, that a skill's effect template must hold at its root.
inline constexpr const char* SKILL_COMPONENTS = "skill";

// Whether the running game has this sprite, template, text, sound or wave list, or has room for it.
bool HasGameAsset(AssetKind kind, const std::string& key);

// Throws TableError, naming the row, at the first thing in these tables, read by ReadAllTables, that the game could not
// start or play with, its assets included. The tables are as they were afterwards. Main thread only.
void CheckPlayableTables(AllContents& tables);

}  // namespace shell
