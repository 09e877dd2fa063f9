#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/markup.h"
#include "platform/core/singleton.h"

namespace platform {

// Each scene and each use of a template is a scope of its own: a field binds first to a node of its own scope.
using Scope = int;

struct ComponentBlueprint {
    std::string type;
    Attributes attributes;
    std::string where;
    Scope scope = 0;
};

// A node and all below it, with every template that it uses expanded.
struct Blueprint {
    Attributes attributes;
    std::vector<ComponentBlueprint> components;
    std::vector<Blueprint> children;
    Scope scope = 0;
};

// The scenes and templates of the game, by name. docs/screens.md describes the markup.
class Blueprints : public Singleton<Blueprints> {
public:
    // Takes a <scene> or a <templates> document. Throws ContentError.
    void Add(Element document);

    // Both throw: std::out_of_range for an unknown name, ContentError for a mistake in the markup.
    const Blueprint& Scene(const std::string& name);
    const Blueprint& Template(const std::string& key);

    bool HasTemplate(const std::string& key) const { return _templates.contains(key); }
    std::vector<std::string> SceneNames() const;
    std::vector<std::string> TemplateKeys() const;

private:
    struct Context;
    Blueprint Expand(const Element& element, const Context& context);
    Blueprint ExpandTemplate(const Element& use, const Context& context);
    void ExpandChildren(const Element& element, const Context& context, Blueprint& blueprint);

    std::map<std::string, Element> _scenes;
    std::map<std::string, Element> _templates;
    std::map<const Element*, Blueprint> _expanded;
    Scope _lastScope = 0;
};

// The address key of a template; as a bound field, it must name one.
struct TemplateKey {
    std::string key;

    operator const std::string&() const { return key; }
};

void ParseValue(std::string_view text, TemplateKey& value);

}  // namespace platform
