/*
 * Feeds input to the table reader, where TableError is the one accepted refusal, and requires that
 * accepted input also loads.
 */
#include "fuzz/fuzz.h"
#include "model/tables/game_tables.h"

void Fuzz(const std::string& input) {
    try {
        model::ReadAllTables(input);
    } catch (const model::TableError&) {
        return;
    }
    // What passes the check must load.
    const model::GameTables tables;
    model::LoadTablesFrom(input);
    Require(model::UnitData::isLoaded());
}
