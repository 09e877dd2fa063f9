#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/singleton.h"

namespace platform {

// Every text that the player reads, by key. A term file has lines of `Category/term = Text`, in which \n is a line
// break; a line that starts with # is a comment.
class Terms : public Singleton<Terms> {
public:
    // Reads the folder's .txt files. Throws std::runtime_error, with file and line, for a malformed line or a key that
    // is defined twice.
    explicit Terms(const std::filesystem::path& folder);

    bool Has(std::string_view key) const { return _texts.contains(key); }
    // Null when there is no such term.
    const std::string* Find(std::string_view key) const;
    // Sorted.
    std::vector<std::string> Keys() const;

private:
    void Read(const std::filesystem::path& file);

    std::map<std::string, std::string, std::less<>> _texts;
};

struct Placeholder {
    // Without its braces.
    std::string name;
    std::string text;
};

// A term with its placeholders filled: Localize("Desc/kill_enemy", {{"count", "3/10"}}).
// A missing term gives an empty text, and goes to ReportUncaught.
std::string Localize(std::string_view key, const std::vector<Placeholder>& placeholders = {});

}  // namespace platform
