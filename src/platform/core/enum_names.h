/*
 * Gives a described enumeration a table of its members, built once by EnumMembers from
 * Boost.Describe and searched in order by EnumName and ParseEnum.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An enumeration declared with BOOST_DEFINE_ENUM_CLASS or described with BOOST_DESCRIBE_ENUM.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// In declaration order.
template <NamedEnum E>
const std::vector<EnumMember<E>>& EnumMembers() {
    // The lambda deduces the types in the list, each of which carries one member's value and name,
    // and expands them into the table on the first call.
    static const auto members = []<template <class...> class List, class... Described>(List<Described...>) {
        return std::vector<EnumMember<E>>{{Described::value, Described::name}...};
    }(boost::describe::describe_enumerators<E>());
    return members;
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers<E>()) {
        // Where two members share a value, the one declared first gives the name.
        if (member.value == value) return std::string(member.name);
    }
    return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : EnumMembers<E>()) {
        // The match is exact, including case.
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace platform
