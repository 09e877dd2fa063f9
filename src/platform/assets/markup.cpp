/*
 * Reads XML into a plain tree of elements in which each element and attribute remembers its file
 * and line for later error messages. ParseMarkup lets pugixml parse the text and has Converter
 * copy the result, so nothing returned depends on the pugixml document. LoadMarkupFolder does this
 * for a whole folder, and the first faulty file ends the load with an exception.
 */
#include "platform/assets/markup.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

#include "platform/storage/files.h"

namespace platform {
namespace {

class Converter {
public:
    Converter(const std::string& text, const std::string& fileName) : _fileName(fileName) {
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    std::string Where(ptrdiff_t offset) const {
        const auto line = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), offset) - _lineEnds.begin() + 1;
        return _fileName + ":" + std::to_string(line);
    }

    Element Convert(pugi::xml_node node) const {
        Element element{.name = node.name(), .where = Where(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Attributes get the line of their element, even when a tag spans several lines. If a
            // name is repeated, the last value stays.
            element.attributes.Set({attribute.name(), attribute.value(), element.where});
        }
        for (const pugi::xml_node child : node.children()) {
            // Text and comments between the elements are dropped.
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

private:
    std::string _fileName;
    std::vector<ptrdiff_t> _lineEnds;
};

}  // namespace

const Attribute* Attributes::Find(std::string_view name) const {
    const auto found = std::find_if(begin(), end(), [&](const Attribute& item) { return item.name == name; });
    return found == end() ? nullptr : &*found;
}

// The attribute moves to the end of the order, and pointers from an earlier Find are no longer
// valid.
void Attributes::Set(Attribute attribute) {
    std::erase_if(_items, [&](const Attribute& item) { return item.name == attribute.name; });
    _items.push_back(std::move(attribute));
}

const Attribute& Element::Require(std::string_view attribute) const {
    const Attribute* found = attributes.Find(attribute);
    if (!found) throw ContentError(where, "<" + name + "> needs the attribute " + std::string(attribute));
    return *found;
}

Element ParseMarkup(const std::string& text, const std::string& fileName) {
    // Made before parsing, since a parse error also needs its offset turned into a line.
    const Converter converter(text, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw ContentError(converter.Where(result.offset), result.description());
    return converter.Convert(document.document_element());
}

std::vector<Element> LoadMarkupFolder(const std::filesystem::path& assets, const std::string& subfolder) {
    // A directory is iterated in no specified order; the sorted set makes each load the same.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / subfolder)) {
        if (entry.path().extension() == ".xml") files.insert(entry.path());
    }
    std::vector<Element> roots;
    for (const auto& file : files) roots.push_back(ParseMarkup(ReadFile(file), file.lexically_relative(assets)));
    return roots;
}

}  // namespace platform
