/*
 * Loads the term files into one sorted map and fills placeholders in what is looked up there.
 * Loading is strict: the first bad line throws out of the constructor, so a Terms object that
 * exists has read all its files. Looking up is lenient: a missing key is reported, and the caller
 * goes on with an empty text.
 */
#include "platform/core/terms.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace platform {

Terms::Terms(const std::filesystem::path& folder) {
    // Sorted, so that a duplicate is blamed on the same file everywhere.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Files in subfolders are not visited, and the extension must match in case.
        if (entry.path().extension() == ".txt") files.insert(entry.path());
    }
    for (const auto& file : files) Read(file);
}

void Terms::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));

    std::string rawLine;
    for (int number = 1; std::getline(stream, rawLine); ++number) {
        const auto fail = [&](std::string_view problem) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, problem));
        };
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;

        const size_t equals = line.find('=');
        // Without an equals sign this takes the whole line, and the check below refuses it.
        const std::string_view key = Trim(line.substr(0, equals));
        if (equals == std::string_view::npos || key.empty()) fail("expected `Category/term = Text`");
        // Only the first equals sign divides, so "Menu/sum = 1 + 1 = 2" gives the text "1 + 1 =
        // 2". Blanks around the text are lost, but a written \n at its end survives, since it
        // becomes a line break only after trimming.
        std::string text = Replace(std::string(Trim(line.substr(equals + 1))), "\\n", "\n");
        // emplace leaves an existing entry alone and returns false, which also catches a key
        // repeated in another file.
        if (!_texts.emplace(key, std::move(text)).second) fail(fmt::format("{} is already defined", key));
    }
}

const std::string* Terms::Find(std::string_view key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? nullptr : &found->second;
}

std::vector<std::string> Terms::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : _texts) keys.push_back(key);
    return keys;
}

std::string Localize(std::string_view key, const std::vector<Placeholder>& placeholders) {
    const std::string* term = Terms::Instance().Find(key);
    if (!term) {
        ReportUncaught(std::make_exception_ptr(std::out_of_range(fmt::format("there is no term {}", key))));
        return {};
    }
    std::string text = *term;
    for (const auto& placeholder : placeholders) {
        // Each placeholder works on the result of those before it, so braces in an earlier text
        // can be filled by a later one.
        text = Replace(std::move(text), "{" + placeholder.name + "}", placeholder.text);
    }
    return text;
}

}  // namespace platform
