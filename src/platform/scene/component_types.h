#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/singleton.h"
#include "platform/core/type_name.h"
#include "platform/scene/component.h"

namespace platform {

// The components that markup can name, each by its class name.
class ComponentTypes : public Singleton<ComponentTypes> {
public:
    template <class... Types>
    void Add() {
        (_makers.emplace(TypeName(typeid(Types)), Make<Types>), ...);
    }
    // The same, as members of a family that what does not know the types can ask about, as a check does of skills.
    template <class... Types>
    void AddTo(const std::string& family) {
        Add<Types...>();
        (_families[family].insert(TypeName(typeid(Types))), ...);
    }

    bool IsOf(const std::string& family, const std::string& name) const {
        const auto members = _families.find(family);
        return members != _families.end() && members->second.contains(name);
    }

    // Null for an unknown name.
    std::unique_ptr<Component> Create(const std::string& name) const {
        const auto maker = _makers.find(name);
        return maker == _makers.end() ? nullptr : maker->second();
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    std::map<std::string, std::unique_ptr<Component> (*)()> _makers;
    std::map<std::string, std::set<std::string>> _families;
};

}  // namespace platform
