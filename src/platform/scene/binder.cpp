/*
 * Fills a component's fields from its markup and from named nodes. Run calls the component's Bind,
 * which calls back into the Field overloads; these note each attribute they read through Take, and
 * whatever is left over is reported as unknown.
 */
#include "platform/scene/binder.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/builder.h"

namespace platform {
namespace {

int Depth(const Node* node) { return node ? 1 + Depth(node->Parent()) : 0; }

}  // namespace

void Binder::Run() {
    _component.Bind(*this);
    if (!_markup) return;
    for (const Attribute& attribute : _markup->attributes) {
        // Compares addresses, which works because Take stores pointers into this same list.
        if (std::find(_taken.begin(), _taken.end(), &attribute) != _taken.end()) continue;
        throw ContentError(attribute.where, fmt::format("{} has no attribute {}", _markup->type, attribute.name));
    }
}

void Binder::Field(std::string_view name, Action& action, bool /*isRequired*/) {
    // The handler may belong to a component that has not been bound yet, so the builder connects
    // it after all have run.
    if (const Attribute* call = Take(name)) _builder->ConnectLater(action, _component.GetNode(), *call);
}

const Attribute* Binder::Take(std::string_view name) {
    const Attribute* attribute = _markup ? _markup->attributes.Find(name) : nullptr;
    if (attribute) _taken.push_back(attribute);
    return attribute;
}

std::vector<Node*> Binder::FindNodes(std::string_view field, bool (*fits)(Node&), bool isRequired) {
    if (!_markup) return {};
    const Attribute* alias = Take(field);
    const std::string_view name = alias ? alias->value : field;
    std::vector<Node*> nodes = _builder->FindNamed(name, _component.GetNode(), _markup->scope, fits);
    // Naming a node in the attribute makes it required, even for an optional field.
    if (nodes.empty() && (isRequired || alias)) {
        throw ContentError(_markup->where, fmt::format("{} finds no node \"{}\" of the kind that its field {} needs",
                                                       _markup->type, name, field));
    }
    return nodes;
}

Node* Binder::Shallowest(const std::vector<Node*>& nodes) {
    // The list must not be empty. Among equally deep nodes the first one wins.
    return *std::min_element(nodes.begin(), nodes.end(), [](Node* a, Node* b) { return Depth(a) < Depth(b); });
}

}  // namespace platform
