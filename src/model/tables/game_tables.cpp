/*
 * Loads the tables in two phases: a worker parses the document into new rows and queues one
 * replacement for each table, and the main thread then runs the queue against GameTables. Errors
 * met on the worker are kept and thrown again once the caller is back on its own thread.
 * LoadAllTables applies what was built before it throws, while BuildAllTables throws first and
 * hands out the replacement as a function. ReadAllTables goes round this path and fills contents
 * of its own. The static methods of Table look up GameTables at each call, so they see replaced
 * rows at once.
 */
#include "model/tables/game_tables.h"

#include <boost/mp11/list.hpp>
#include <memory>

#include "model/tables/row_builder.h"
#include "model/tables/table_file_reader.h"
#include "model/tables/version_manager.h"
#include "platform/core/log.h"

namespace model {

namespace {

// New rows on their way from a worker, which builds them, to the main thread, which alone touches the tables.
class TableLoad {
public:
    template <class... Rows>
    void Build(std::string_view text, boost::mp11::mp_list<Rows...>) {
        // Covers the parse of the document too: if that throws, nothing is queued and Apply
        // changes no table. The fold builds the tables in list order and stops at the first
        // exception, so the tables behind it are not queued.
        try {
            const TableDocument document(text);
            (BuildOne<Rows>(document), ...);
        } catch (...) {
            _error = std::current_exception();
        }
    }

    // Replaces the tables that were built, then throws what stopped the rest.
    void Apply() {
        for (const auto& replace : _replacements) replace();
        ThrowFault();
    }

    // Changes nothing, so a caller can ask for the fault before it decides to apply.
    void ThrowFault() const {
        if (_error) std::rethrow_exception(_error);
    }

private:
    template <class Row>
    void BuildOne(const TableDocument& document) {
        std::optional<TableContent<Row>> built;
        try {
            built = BuildTable<Row>(document);
        } catch (const ParseFailure& failure) {
            // The failure ends here with `built` empty, and the fold goes on with the next table.
            LogError("Parsing a table value failed: {}", failure.what());
        }
        // Moves the rows out when it runs, so Apply is good for one call: a second would put
        // moved-from contents in place.
        _replacements.push_back([built = std::move(built)]() mutable {
            TableContent<Row>& table = GameTables::Instance().Of<Row>();
            if (built) table = std::move(*built);
            // Set even when nothing was built, so that a later Load without forceReload does not
            // read the document again for this table.
            table.isLoaded = true;
        });
    }

    std::vector<std::function<void()>> _replacements;
    std::exception_ptr _error;
};

using EveryTable = AllTables<boost::mp11::mp_list>;

// Null with no document.
template <class Tables>
Task<std::shared_ptr<TableLoad>> BuildTables() {
    const TableFileReader::Text stored = co_await TableFileReader::Instance().ReadData(TABLE_DOCUMENT);
    if (!stored) co_return nullptr;
    const std::string text = VersionManager::Decrypt(*stored);

    auto load = std::make_shared<TableLoad>();
    // The lambda borrows `load` and `text` from this coroutine's frame, which outlives the work
    // because the coroutine waits for it here.
    co_await RunOnWorker([&] { load->Build(text, Tables()); });
    co_return load;
}

template <class Tables>
Task<> LoadTables() {
    if (const auto load = co_await BuildTables<Tables>()) load->Apply();
}

template <class Row>
void ReadTable(const TableDocument& document, TableContent<Row>& table) {
    // A ParseFailure is not caught here as it is in TableLoad, so a malformed cell also ends the
    // strict reading.
    std::optional<TableContent<Row>> built = BuildTable<Row>(document);
    // After a restart there would be no earlier rows for such a sheet to keep.
    if (!built) throw TableError(TypeName(typeid(Row)) + ": has no columns");
    table = std::move(*built);
    table.isLoaded = true;
}

}  // namespace

Task<> LoadAllTables() {
    co_await LoadTables<EveryTable>();
    // Reached only when Apply has not thrown.
    TableFileReader::Instance().ClearCache();
}

Task<std::function<void()>> BuildAllTables() {
    const std::shared_ptr<TableLoad> load = co_await BuildTables<EveryTable>();
    if (!load) co_return nullptr;
    // Comes before any replacement, so a fault in the last table leaves the first as it was.
    load->ThrowFault();
    // The function shares ownership of the load, which keeps the built rows alive until the caller
    // runs or drops it.
    co_return [load] {
        load->Apply();
        TableFileReader::Instance().ClearCache();
    };
}

void LoadTablesFrom(std::string_view document) {
    TableLoad load;
    load.Build(document, EveryTable());
    load.Apply();
}

AllContents ReadAllTables(std::string_view document) {
    const TableDocument sheets(document);
    AllContents contents;
    // mp_for_each passes a default-made row of each type, which serves only to name the type.
    boost::mp11::mp_for_each<EveryTable>(
        [&]<class Row>(const Row&) { ReadTable(sheets, std::get<TableContent<Row>>(contents)); });
    return contents;
}

template <class Row>
const RowList<Row>& Table<Row>::List() {
    return GameTables::Instance().Of<Row>().list;
}

template <class Row>
const RowMap<Row>& Table<Row>::Map() {
    return GameTables::Instance().Of<Row>().map;
}

// Null for an index that the table lacks, as for any index before the table has loaded.
template <class Row>
RowPtr<Row> Table<Row>::Find(int index) {
    const auto found = Map().find(index);
    return found == Map().end() ? nullptr : found->second;
}

template <class Row>
RowPtr<Row> Table<Row>::Get(int index) {
    RowPtr<Row> row = Find(index);
    if (!row) throw std::out_of_range(fmt::format("{} has no row {}", TypeName(typeid(Row)), index));
    return row;
}

template <class Row>
bool Table<Row>::isLoaded() {
    return GameTables::Instance().Of<Row>().isLoaded;
}

template <class Row>
Task<> Table<Row>::Load(bool forceReload) {
    if (forceReload || !isLoaded()) co_await LoadTables<boost::mp11::mp_list<Row>>();
}

// The method bodies above are visible only in this file, so a new row type needs a line here as
// well as its place in AllTables.
template struct Table<AgeData>;
template struct Table<CardData>;
template struct Table<EquipmentData>;
template struct Table<QuestData>;
template struct Table<ResearchData>;
template struct Table<RewardData>;
template struct Table<SkillData>;
template struct Table<StatData>;
template struct Table<StoreData>;
template struct Table<TimeLineData>;
template struct Table<UnitData>;

}  // namespace model
