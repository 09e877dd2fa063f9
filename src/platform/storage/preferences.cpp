#include "platform/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace platform {

using nlohmann::json;

Preferences::Preferences() : _path(DataFolder::Path() / "preferences.json") {
    try {
        const json stored = json::parse(ReadFileIfPresent(_path, MAX_BYTES).value_or("{}"));
        for (const auto& [key, value] : stored.get_ref<const json::object_t&>()) {
            if (value.is_number_integer()) _values[key] = value.get<int>();
            if (value.is_string()) _values[key] = value.get<std::string>();
        }
    } catch (const std::exception& error) {
        LogError("{} is unreadable, so the default preferences apply: {}", _path.string(), error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const int* value = HasKey(key) ? std::get_if<int>(&_values.at(key)) : nullptr;
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const std::string* value = HasKey(key) ? std::get_if<std::string>(&_values.at(key)) : nullptr;
    if (value) return *value;
    return fallback;
}

void Preferences::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    Store();
}

void Preferences::Store() {
    json stored = json::object();
    for (const auto& entry : _values) std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    try {
        WriteFileAtomically(_path, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
        _storeFailure.reset();
    } catch (const FileError& error) {
        LogError("The preferences were not stored: {}", error.what());
        _storeFailure = error;
    }
}

}  // namespace platform
