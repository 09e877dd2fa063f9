#pragma once

#include <map>
#include <memory>
#include <vector>

#include "model/prelude.h"
#include "platform/core/task.h"

namespace model {

// A patch can replace a table at any wait, so keep a row by this pointer or by its index, never by reference.
template <class Row>
using RowPtr = std::shared_ptr<const Row>;
template <class Row>
using RowList = std::vector<RowPtr<Row>>;
template <class Row>
using RowMap = std::map<int, RowPtr<Row>>;

// Makes a row type its own table: UnitData::Get(3)->hp. The rows live in the app's GameTables. Main thread only.
template <class Row>
struct Table {
    // In document order.
    static const RowList<Row>& List();
    static const RowMap<Row>& Map();
    // For an index without a row, Find gives null and Get throws std::out_of_range.
    static RowPtr<Row> Find(int index);
    static RowPtr<Row> Get(int index);

    static bool isLoaded();
    // Loads this table alone, in the way of LoadAllTables. A loaded one is left as it is unless forced.
    static Task<> Load(bool forceReload);
};

}  // namespace model
