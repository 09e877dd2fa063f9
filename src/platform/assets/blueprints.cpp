/*
 * Turns parsed markup into trees of blueprints with the templates expanded. Add only files the
 * elements by name; the first request for a scene or template expands it and caches the result.
 * Expand, ExpandTemplate and ExpandChildren call each other down the tree, passing a Context that
 * holds the parameters, scope and depth in force at that point. Templates are looked up during
 * expansion, so they may be added in any order, but must all be there before something that uses
 * them is requested.
 */
#include "platform/assets/blueprints.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/assets/values.h"

namespace platform {
namespace {

constexpr std::string_view EXTRA_COMPONENT = "with.";
// Cycles are not searched for; a template that uses itself is caught when its expansion passes
// this depth.
constexpr int DEEPEST_NESTING = 32;
constexpr std::array<std::string_view, 11> NODE_ATTRIBUTES{"name",  "tag",   "active", "at",     "size", "anchor",
                                                           "pivot", "inset", "scale",  "rotate", "alpha"};

bool IsNodeAttribute(std::string_view name) {
    return std::find(NODE_ATTRIBUTES.begin(), NODE_ATTRIBUTES.end(), name) != NODE_ATTRIBUTES.end();
}

// What is not about the node is about its first component.
void Assign(Blueprint& blueprint, Attribute attribute) {
    if (IsNodeAttribute(attribute.name)) return blueprint.attributes.Set(std::move(attribute));
    if (blueprint.components.empty()) throw ContentError(attribute.where, "unknown attribute " + attribute.name);
    blueprint.components.front().attributes.Set(std::move(attribute));
}

// Fills in each $parameter or ${parameter}. An attribute that a parameter leaves empty is dropped.
Attributes Substitute(const Attributes& attributes, const Attributes& parameters) {
    Attributes result;
    for (Attribute attribute : attributes) {
        std::string& value = attribute.value;
        // An attribute written as empty is kept; only one that substitution has emptied is
        // dropped. A template can thus pass on an optional parameter without overriding a default
        // further in.
        const bool wasEmpty = value.empty();
        for (size_t at = value.find('$'); at != std::string::npos; at = value.find('$', at)) {
            // Braces part a name from letters or digits that follow it. With n = 12, "${n}px"
            // becomes "12px", while "$npx" would look for a parameter "npx".
            const bool isBraced = value[at + 1] == '{';
            const size_t start = at + (isBraced ? 2 : 1);
            size_t end = start;
            while (end < value.size() && std::isalnum(static_cast<unsigned char>(value[end]))) ++end;
            const Attribute* parameter = parameters.Find(value.substr(start, end - start));
            if (isBraced && value[end] == '}') ++end;
            if (!parameter) throw ContentError(attribute.where, "unknown parameter " + value.substr(at, end - at));
            value.replace(at, end - at, parameter->value);
            // Skips the inserted text, so a '$' within a parameter's value is not expanded in this
            // pass.
            at += parameter->value.size();
            // Later complaints about the value then point to where it was given rather than to the
            // template that passes it on.
            attribute.where = parameter->where;
        }
        if (wasEmpty || !value.empty()) result.Set(std::move(attribute));
    }
    return result;
}

void AddNamed(std::map<std::string, Element>& elements, std::string_view nameAttribute, Element element) {
    // A copy, since the element is moved from on the next line while the name is still needed for
    // the message.
    const Attribute name = element.Require(nameAttribute);
    const auto [entry, isNew] = elements.emplace(name.value, std::move(element));
    if (!isNew) throw ContentError(name.where, name.value + " is already defined at " + entry->second.where);
}

const Element& Find(const std::map<std::string, Element>& elements, const std::string& kind, const std::string& name) {
    const auto found = elements.find(name);
    if (found == elements.end()) throw std::out_of_range("there is no " + kind + " \"" + name + "\"");
    return found->second;
}

std::vector<std::string> Names(const std::map<std::string, Element>& elements) {
    std::vector<std::string> names;
    for (const auto& [name, element] : elements) names.push_back(name);
    return names;
}

}  // namespace

// What the markup being expanded can see. The defaults suit an outermost use: no parameters, so a
// '$' in its attributes is an error, and scope 0, which no scene or template body gets because
// _lastScope is incremented before use.
struct Blueprints::Context {
    Attributes parameters;
    Scope scope = 0;
    int depth = 0;
};

void Blueprints::Add(Element document) {
    if (document.name == "scene") return AddNamed(_scenes, "name", std::move(document));
    for (Element& definition : document.children) {
        if (definition.name != "template" || definition.children.size() != 1) {
            throw ContentError(definition.where, "expected a <template> that holds one node");
        }
        AddNamed(_templates, "key", std::move(definition));
    }
}

const Blueprint& Blueprints::Scene(const std::string& name) {
    const Element& scene = Find(_scenes, "scene", name);
    // The address of an element can serve as the key because map entries stay in place and Add
    // never replaces one. For the same reason the returned reference stays valid as more is added.
    if (const auto known = _expanded.find(&scene); known != _expanded.end()) return known->second;
    Blueprint root{.attributes = scene.attributes, .scope = ++_lastScope};
    ExpandChildren(scene, {.scope = root.scope}, root);
    return _expanded[&scene] = std::move(root);
}

const Blueprint& Blueprints::Template(const std::string& key) {
    const Element& definition = Find(_templates, "template", key);
    if (const auto known = _expanded.find(&definition); known != _expanded.end()) return known->second;
    // Expanded like a use without attributes, so each parameter takes the default from the
    // definition.
    Blueprint root = ExpandTemplate({.name = key, .where = definition.where}, {});
    if (!root.attributes.Find("name")) root.attributes.Set({"name", key, definition.where});
    return _expanded[&definition] = std::move(root);
}

std::vector<std::string> Blueprints::SceneNames() const { return Names(_scenes); }

std::vector<std::string> Blueprints::TemplateKeys() const { return Names(_templates); }

Blueprint Blueprints::Expand(const Element& element, const Context& context) {
    // The case of the first letter decides: lower case is a use of a template, anything else names
    // a component type, or a bare Node.
    if (std::islower(static_cast<unsigned char>(element.name.front()))) return ExpandTemplate(element, context);

    Blueprint blueprint{.scope = context.scope};
    if (element.name != "Node") blueprint.components.push_back({element.name, {}, element.where, context.scope});
    for (const Attribute& attribute : Substitute(element.attributes, context.parameters)) Assign(blueprint, attribute);
    ExpandChildren(element, context, blueprint);
    return blueprint;
}

// Two contexts are at work here. The attributes and children written at the use belong to the
// caller's context, while the body of the template sees only its own parameters.
Blueprint Blueprints::ExpandTemplate(const Element& use, const Context& context) {
    if (!HasTemplate(use.name)) throw ContentError(use.where, "there is no template \"" + use.name + "\"");
    if (context.depth > DEEPEST_NESTING) throw ContentError(use.where, use.name + " contains itself");
    const Element& definition = _templates.at(use.name);

    // The attributes of the definition are both the list of its parameters and their defaults, the
    // key included.
    Context inner{definition.attributes, ++_lastScope, context.depth + 1};
    // A copy, because the attributes of this use are written into it and the definition must stay
    // as it was for the next one.
    Element root = definition.children.front();
    // An attribute that the definition declares sets that parameter. Any other goes to the root
    // node, where it replaces the template's own value of that name.
    for (const Attribute& attribute : Substitute(use.attributes, context.parameters)) {
        (definition.attributes.Find(attribute.name) ? inner.parameters : root.attributes).Set(attribute);
    }
    Blueprint blueprint = Expand(root, inner);
    // The root node counts as part of the place that uses the template, so fields there can bind
    // to it. The components from the body keep the inner scope and bind within the template first.
    blueprint.scope = context.scope;
    // Comes after the body, so children given at the use follow the template's own.
    ExpandChildren(use, context, blueprint);
    return blueprint;
}

// A "with." child adds a component to the node itself, so "with.Button" adds a Button; any other
// child becomes a node below it.
void Blueprints::ExpandChildren(const Element& element, const Context& context, Blueprint& blueprint) {
    for (const Element& child : element.children) {
        if (child.name.starts_with(EXTRA_COMPONENT)) {
            blueprint.components.push_back({child.name.substr(EXTRA_COMPONENT.size()),
                                            Substitute(child.attributes, context.parameters), child.where,
                                            context.scope});
        } else {
            blueprint.children.push_back(Expand(child, context));
        }
    }
}

// The check runs when the value is parsed, so the template must have been added by then.
void ParseValue(std::string_view text, TemplateKey& value) {
    value.key = text;
    if (!Blueprints::Instance().HasTemplate(value.key)) ThrowBadValue(text, "a template");
}

}  // namespace platform
