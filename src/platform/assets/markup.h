#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A mistake in an asset. The message starts with its file and line.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& where, const std::string& problem) : runtime_error(where + ": " + problem) {}
};

struct Attribute {
    std::string name;
    std::string value;
    // "scenes/home.xml:12"
    std::string where;
};

class Attributes {
public:
    const Attribute* Find(std::string_view name) const;
    // Replaces the attribute of that name, if there is one.
    void Set(Attribute attribute);

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<Attribute> _items;
};

// One element of an XML document.
struct Element {
    std::string name;
    Attributes attributes;
    std::vector<Element> children;
    std::string where;

    // Throws ContentError when the element lacks it.
    const Attribute& Require(std::string_view attribute) const;
};

// The root element of a document. Throws ContentError.
Element ParseMarkup(const std::string& text, const std::string& fileName);

// The root elements of the .xml files below assets/subfolder, in the order of their paths.
std::vector<Element> LoadMarkupFolder(const std::filesystem::path& assets, const std::string& subfolder);

}  // namespace platform
