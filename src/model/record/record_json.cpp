/*
 * Turns the player's record into JSON and back, and moves it to and from the save file. The
 * described field lists drive both ways: Writer and Reader walk the same members, pick an overload
 * by each value's type and recurse through lists, maps and nested records. Reader checks each
 * value before it takes it and reports a bad one by its path. Both report a bad value as
 * std::invalid_argument, which the two functions that touch the file turn into a FileError.
 */
#include "model/record/record_json.h"

#include <fmt/core.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "model/record/utc_time.h"
#include "platform/storage/files.h"
#include "platform/storage/save_file.h"

namespace model {

// The names listed here are also the JSON keys. A field left out is not saved, and renaming one
// makes saves that hold the old name fail to load.
BOOST_DESCRIBE_STRUCT(MyItem, (), (_index, _level, _count))
BOOST_DESCRIBE_STRUCT(MyResearch, (), (_index, _levelMap))
BOOST_DESCRIBE_STRUCT(MyPurchaseRecord, (), (_index, _purchaseCount, _purchaseTime))
BOOST_DESCRIBE_STRUCT(MyQuest, (), (_index, _count, _lastUpdateTime))
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (_myAge, _enemyAge, _maxEnemyAge, _timeLine, _coin, _gem, _costLevel, _baseLevel, _normalCatLevel,
                       _eliteCatLevel, _unLockUnitList, _cardList, _skillList, _equipSkillList, _cardSummonCount,
                       _skillSummonCount, _tutorialStep, _quest, _isAdRemoved, _adCardSummonCount, _adSkillSummonCount,
                       _isFirstBoost, _leftBoostTime, _purchaseList, _equipmentList, _heroEquipments, _dungeonLevel,
                       _dungeonMaxLevel, _dungeonTicket, _dungeonAdTicket, _dungeonEnterDate, _itemCount, _researchList,
                       _rouletteTotalCount, _freeRouletteCount, _adRouletteDate, _freeRouletteDate, _updatedAt,
                       _offlineRewardDate, _adCardSummonDate, _adSkillSummonDate))

namespace {

// Tells the described structs from other types, so that one template in Writer and one in Reader
// serve them all.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <Record T, class Visit>
void ForEachField(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

// A class, so that its overloads can call each other whatever their order.
struct Writer {
    using Json = nlohmann::ordered_json;

    static Json Write(int value) { return value; }
    static Json Write(bool value) { return value; }
    static Json Write(UtcTime value) { return FormatUtcTime(value); }
    static Json Write(double value) {
        // JSON would hold it as null, and the save could never be read again.
        if (!std::isfinite(value)) throw std::invalid_argument("the record holds a number that is not finite");
        return value;
    }
    // The two parts are kept apart, so a number beyond the range of a double can still be stored.
    static Json Write(LargeNumber value) {
        return {{"coefficient", Write(value.Coefficient())}, {"magnitude", value.Magnitude()}};
    }

    template <class T>
    static Json Write(const std::vector<T>& values) {
        Json json = Json::array();
        for (const T& value : values) json.push_back(Write(value));
        return json;
    }

    // JSON keys are strings, so an enum key is stored by its name and KeyOf turns it back when
    // read.
    template <class Key, class T>
    static Json Write(const std::map<Key, T>& values) {
        Json json = Json::object();
        for (const auto& [key, value] : values) json[NameOf(key)] = Write(value);
        return json;
    }

    template <Record T>
    static Json Write(const T& record) {
        Json json = Json::object();
        ForEachField<T>([&](auto field) { json[field.name] = Write(record.*field.pointer); });
        return json;
    }

    static std::string NameOf(const std::string& key) { return key; }
    static std::string NameOf(NamedEnum auto key) { return EnumName(key); }
};

// One value of the document, which knows its path for the error message.
class Reader {
public:
    // The JSON is held by reference, so the document must outlive the reader.
    Reader(const nlohmann::json& json, std::string path) : _json(json), _path(std::move(path)) {}

    void Read(int& value) const {
        // The range is tested before the conversion: 3000000000 is refused here, where get<int>
        // would narrow it without an error.
        Require(_json.is_number_integer() && IsWithin(INT_MIN, INT_MAX), "is not a 32-bit integer");
        value = _json.get<int>();
    }
    void Read(float& value) const {
        Require(IsWithin(-FLT_MAX, FLT_MAX), "is not a number");
        value = _json.get<float>();
    }
    void Read(bool& value) const {
        Require(_json.is_boolean(), "is not true or false");
        value = _json.get<bool>();
    }
    void Read(UtcTime& value) const {
        // Text that is no time and a value that is no string both end as an empty optional, so one
        // check covers them.
        const auto time = _json.is_string() ? ParseUtcTime(_json.get<std::string>()) : std::nullopt;
        Require(time.has_value(), "is not a time such as 2026-03-04T15:00:00Z");
        value = *time;
    }
    void Read(LargeNumber& value) const {
        // A plain number is accepted as well as the two-part object that Writer makes, so 250
        // loads as it stands.
        if (_json.is_number()) {
            value = _json.get<double>();
            return;
        }
        // Both keys are looked for first, since indexing a const JSON object needs the key to
        // exist. The magnitude's own type is checked by its reader below.
        Require(_json.contains("coefficient") && _json["coefficient"].is_number() && _json.contains("magnitude"),
                "is not a large number");
        int magnitude = 0;
        Member("magnitude").Read(magnitude);
        value = {_json["coefficient"].get<double>(), magnitude};
    }

    template <class T>
    void Read(std::vector<T>& values) const {
        Require(_json.is_array(), "is not a list");
        // The old contents are replaced by default elements, and each is then filled in place.
        values.assign(_json.size(), T());
        for (size_t i = 0; i < values.size(); ++i) Reader(_json[i], fmt::format("{}/{}", _path, i)).Read(values[i]);
    }

    template <class Key, class T>
    void Read(std::map<Key, T>& values) const {
        Require(_json.is_object(), "is not a map");
        // The map is not emptied first, so an entry that it holds and the JSON lacks stays.
        for (const auto& entry : _json.items()) Member(entry.key()).Read(values[KeyOf<Key>(entry.key())]);
    }

    // An unknown field is refused, since the next save would drop it.
    template <Record T>
    void Read(T& record) const {
        Require(_json.is_object(), "is not an object");
        // The loop goes over the JSON's entries and not the struct's fields, so a field missing
        // from the save keeps its default.
        for (const auto& entry : _json.items()) {
            const Reader member = Member(entry.key());
            bool isKnown = false;
            ForEachField<T>([&](auto field) {
                // This return leaves only the visitor's call for this field; the remaining fields
                // are still visited.
                if (entry.key() != field.name) return;
                member.Read(record.*field.pointer);
                isKnown = true;
            });
            member.Require(isKnown, "is not a field");
        }
    }

private:
    // The name must be present in the JSON. Callers take it from the entries themselves or check
    // for it first.
    Reader Member(const std::string& name) const { return {_json[name], _path + "/" + name}; }

    bool IsWithin(double low, double high) const {
        // The type test comes first, because get<double> throws on a value such as a string.
        return _json.is_number() && _json.get<double>() >= low && _json.get<double>() <= high;
    }

    template <class Key>
    Key KeyOf(const std::string& name) const {
        if constexpr (NamedEnum<Key>) {
            const std::optional<Key> key = ParseEnum<Key>(name);
            // Checked before the dereference, and through Member so that the message names the
            // entry at fault.
            Member(name).Require(key.has_value(), "is not a known key");
            return *key;
        } else {
            return name;
        }
    }

    void Require(bool holds, std::string_view problem) const {
        if (!holds) throw std::invalid_argument(fmt::format("{} {}", _path, problem));
    }

    const nlohmann::json& _json;
    std::string _path;
};

}  // namespace

std::string RecordToJson(const UserData& record) { return Writer::Write(record).dump(); }

UserData RecordFromJson(std::string_view text) {
    // Without exceptions the parser returns a discarded value, which becomes the same error type
    // as a bad field.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw std::invalid_argument("the record is not JSON");
    UserData record;
    // The key starts each path, so an error reads like "UserData/_cardList/3/_level is not a
    // 32-bit integer".
    Reader(json, Const::ES3_USER_DATA_KEY).Read(record);
    return record;
}

std::optional<UserData> ReadStoredRecord() {
    const SaveFile file;
    const std::optional<std::string> text = file.Load(Const::ES3_USER_DATA_KEY);
    // Nothing stored gives an empty result, while a record that cannot be read throws, so the
    // caller can tell a new player from a damaged save.
    if (!text) return std::nullopt;
    try {
        return RecordFromJson(*text);
    } catch (const std::invalid_argument& error) {
        throw FileError(file.Path(), error.what(), {}, FileAction::Read);
    }
}

void WriteStoredRecord(const UserData& record) {
    const SaveFile file;
    try {
        // The JSON is built before Save is called, so a number that is not finite throws while the
        // stored record is still untouched.
        file.Save(Const::ES3_USER_DATA_KEY, RecordToJson(record));
    } catch (const std::invalid_argument& error) {
        throw FileError(file.Path(), error.what());
    }
}

}  // namespace model
