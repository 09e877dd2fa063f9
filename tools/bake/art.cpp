#include "bake/art.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/storage/files.h"

namespace bake {
namespace {

constexpr double DEFAULT_DENSITY = 1.5;
constexpr double LARGEST_SIDE = 4000;  // pixels; with its margin it must fit a page

using Ids = std::set<std::string, std::less<>>;

class SvgFile {
public:
    explicit SvgFile(fs::path path) : _path(std::move(path)), _text(platform::ReadFile(_path)) {
        const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
        if (!result) throw SourceError(_path, LineAt(_text, result.offset), result.description());
    }

    // What the root element holds.
    std::string Content() const {
        std::ostringstream content;
        for (const pugi::xml_node child : Root()) child.print(content, "", pugi::format_raw);
        return content.str();
    }

    Ids DefinedIds() const {
        Ids ids;
        for (const auto& id : _document.select_nodes("//@id")) ids.insert(id.attribute().value());
        return ids;
    }

    // The renderer would leave such a shape out without a word.
    void CheckUses(Ids known) const {
        known.merge(DefinedIds());
        for (const auto& href : _document.select_nodes("//use/@href")) {
            const std::string_view target = href.attribute().value();
            if (target.starts_with('#') && known.contains(target.substr(1))) continue;
            Fail(href.parent(), fmt::format("there is no shape \"{}\"", target));
        }
    }

    std::vector<Drawing> Drawings(const std::string& shared) const {
        const auto library = std::make_shared<const std::string>(shared + Content());
        std::vector<Drawing> drawings;
        for (const pugi::xml_node symbol : Root().children("symbol")) {
            drawings.push_back(ReadSymbol(symbol));
            drawings.back().library = library;
        }
        return drawings;
    }

private:
    pugi::xml_node Root() const { return _document.document_element(); }
    int LineOf(pugi::xml_node node) const { return LineAt(_text, node.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const {
        throw SourceError(_path, LineOf(node), problem);
    }

    pugi::xml_attribute Inherited(pugi::xml_node symbol, const char* name) const {
        return symbol.attribute(name) ? symbol.attribute(name) : Root().attribute(name);
    }

    std::array<double, 4> FourNumbers(pugi::xml_node symbol, const char* name) const {
        std::array<double, 4> numbers{};
        std::istringstream stream(symbol.attribute(name).value());
        for (double& number : numbers) stream >> number;
        if (std::string rest; !stream || stream >> rest) Fail(symbol, fmt::format("{} must be four numbers", name));
        return numbers;
    }

    Drawing ReadSymbol(pugi::xml_node symbol) const {
        Drawing drawing{.name = symbol.attribute("id").value(),
                        .atlas = Inherited(symbol, "data-atlas").value(),
                        .viewBox = FourNumbers(symbol, "viewBox"),
                        .density = Inherited(symbol, "data-density").as_double(DEFAULT_DENSITY),
                        .file = _path,
                        .line = LineOf(symbol)};
        if (drawing.name.empty()) Fail(symbol, "a symbol needs an id");
        if (!platform::IsPlainFileName(drawing.atlas)) Fail(symbol, "data-atlas must name an atlas");
        for (const double side : {drawing.Width(), drawing.Height()}) {
            if (side > 0 && drawing.density > 0 && side * drawing.density <= LARGEST_SIDE) continue;
            Fail(symbol, fmt::format("a side times data-density must be above 0 and at most {}", LARGEST_SIDE));
        }
        if (symbol.attribute("data-slice")) {
            const auto [left, top, right, bottom] = drawing.slice.emplace(FourNumbers(symbol, "data-slice"));
            if (left + right > drawing.Width() || top + bottom > drawing.Height()) {
                Fail(symbol, "the borders of data-slice overlap");
            }
        }
        return drawing;
    }

    fs::path _path;
    std::string _text;
    pugi::xml_document _document;
};

}  // namespace

Bitmap Drawing::Render(int width, int height) const {
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {0} {1}" )"
        R"(preserveAspectRatio="none"><defs>{2}</defs><use href="#{3}" width="{0}" height="{1}"/></svg>)",
        Width(), Height(), *library, name);
    try {
        return RenderSvg(document, width, height);
    } catch (const std::runtime_error& error) {
        throw SourceError(file, line, error.what());
    }
}

std::map<std::string, std::vector<Drawing>> ReadArt(const fs::path& folder) {
    const SvgFile common(folder / "common.svg");
    const std::string shared =
        fmt::format("<style><![CDATA[{}]]></style>{}", platform::ReadFile(folder / "style.css"), common.Content());
    const Ids sharedIds = common.DefinedIds();

    std::map<std::string, std::vector<Drawing>> atlases;
    std::map<std::string, std::string> places;
    for (const fs::path& path : FilesBelow(folder, ".svg")) {
        const SvgFile file(path);
        file.CheckUses(sharedIds);
        for (Drawing& drawing : file.Drawings(shared)) {
            const auto [first, isNew] = places.emplace(drawing.name, fmt::format("{}:{}", path.string(), drawing.line));
            if (!isNew) {
                throw SourceError(path, drawing.line, fmt::format("\"{}\" is also at {}", drawing.name, first->second));
            }
            atlases[drawing.atlas].push_back(std::move(drawing));
        }
    }
    return atlases;
}

}  // namespace bake
