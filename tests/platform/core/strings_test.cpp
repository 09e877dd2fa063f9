/*
 * Checks against a table how RemoveTags treats closed, nested, broken and stray brackets.
 */
#include <gtest/gtest.h>

#include "platform/core/strings.h"

namespace {

using namespace platform;

TEST(Strings, RemovingTagsLeavesTheirTextAndAnyUnclosedBracket) {
    // A tag runs from a bracket to the first closing one on its line, so "<<b>>" leaves the last
    // bracket.
    const std::pair<const char*, const char*> cases[]{
        {"<color=#E8705F>Hero</color> Pack", "Hero Pack"},
        {"<b>Big</b> <size=40><i>Box</i></size>", "Big Box"},
        {"<<b>>", ">"},
        {"2 < 3 and 4 > 1", "2  1"},
        {"a < b", "a < b"},
        {"<line\nbreak>", "<line\nbreak>"},
        {"<>plain", "plain"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RemoveTags(text), plain) << text;
}

}  // namespace
