#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "platform/assets/blueprints.h"
#include "platform/assets/values.h"
#include "platform/scene/action.h"
#include "platform/scene/node.h"

// For a component's Bind(Binder& binder); each takes a list of members.
//
// BIND fills a field by its type: a Ref to a node or component from the node that carries the field's name (or the name
// in the attribute of that name), a vector of Refs from all such nodes, anything else from the attribute, if present.
// BIND_OPTIONAL is for a Ref whose node may be missing.
#define BIND(...) PLATFORM_FOR_EACH(PLATFORM_BIND_FIELD, true, __VA_ARGS__)
#define BIND_OPTIONAL(...) PLATFORM_FOR_EACH(PLATFORM_BIND_FIELD, false, __VA_ARGS__)
// Member functions, not overloaded, with no argument or one of a type that ParseValue reads.
#define BIND_HANDLERS(...) PLATFORM_FOR_EACH(PLATFORM_BIND_HANDLER, _, __VA_ARGS__)

#define PLATFORM_FOR_EACH(macro, data, ...) BOOST_PP_SEQ_FOR_EACH(macro, data, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define PLATFORM_BIND_FIELD(r, isRequired, field) binder.Field(BOOST_PP_STRINGIZE(field), field, isRequired);
#define PLATFORM_BIND_HANDLER(r, data, name) \
    binder.AddHandler(BOOST_PP_STRINGIZE(name), this, &std::remove_pointer_t<decltype(this)>::name);

namespace platform {

class Builder;

// Connects one new component to its markup. Mistakes are thrown as ContentError.
class Binder {
public:
    // For a component added by code, which has handlers but no markup.
    explicit Binder(Component& component) : _component(component) {}
    Binder(Component& component, const ComponentBlueprint& markup, Builder& builder)
        : _component(component), _markup(&markup), _builder(&builder) {}

    void Run();

    template <class T>
    void Field(std::string_view name, T& value, bool /*isRequired*/ = true) {
        if (const Attribute* attribute = Take(name)) ReadAttribute(*attribute, value);
    }
    template <class T>
    void Field(std::string_view name, Ref<T>& link, bool isRequired = true) {
        const std::vector<Node*> nodes = FindNodes(name, Fits<T>, isRequired);
        if (!nodes.empty()) link = From<T>(*Shallowest(nodes));
    }
    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& links, bool isRequired = true) {
        for (Node* node : FindNodes(name, Fits<T>, isRequired)) links.emplace_back(From<T>(*node));
    }
    void Field(std::string_view name, Action& action, bool isRequired = true);

    // The name must outlive the component.
    template <class Self, class Result, class Owner, class... Argument>
    void AddHandler(std::string_view name, Self* self, Result (Owner::*function)(Argument...)) {
        const auto prepare = [self, function](std::string_view text) -> std::function<void()> {
            if (sizeof...(Argument) == 0 && !text.empty()) ThrowBadValue(text, "wanted by this handler");
            return std::bind_front(function, self, Parsed<std::decay_t<Argument>>(text)...);
        };
        _component._handlers.push_back({name, prepare});
    }

private:
    template <class T>
    static T* From(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return node.Find<T>();
        }
    }
    template <class T>
    static bool Fits(Node& node) {
        return From<T>(node) != nullptr;
    }
    template <class T>
    static T Parsed(std::string_view text) {
        T value{};
        ParseValue(text, value);
        return value;
    }

    const Attribute* Take(std::string_view name);
    std::vector<Node*> FindNodes(std::string_view field, bool (*fits)(Node&), bool isRequired);
    static Node* Shallowest(const std::vector<Node*>& nodes);

    Component& _component;
    const ComponentBlueprint* _markup = nullptr;
    Builder* _builder = nullptr;
    std::vector<const Attribute*> _taken;
};

}  // namespace platform
