#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/record/user_data.h"

namespace model {

// Fields go by name and in order, times as ISO 8601, enumeration keys by name and a large number as
// {"coefficient": c, "magnitude": m}. Throws std::invalid_argument for a number that is not finite.
std::string RecordToJson(const UserData& record);

// Lays the text's fields over a new record; a large number may also be a plain number. It does not call Init.
// Throws std::invalid_argument, naming the field, for anything else than a record.
UserData RecordFromJson(std::string_view text);

// The record in the game's SaveFile; empty if none was saved. Both throw FileError.
std::optional<UserData> ReadStoredRecord();
void WriteStoredRecord(const UserData& record);

}  // namespace model
