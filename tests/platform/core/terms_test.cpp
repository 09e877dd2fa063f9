/*
 * Writes small term files to a temporary folder, loads them and checks the keys, the texts and the
 * messages for faults. Localize is not handed the terms, so the first test keeps them alive while
 * it asks for texts.
 */
#include "platform/core/terms.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/core_fixture.h"
#include "support/temp_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class TermsTest : public CoreFixture {
protected:
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // terms are read. Writing to the same name again replaces it.
    void Write(const char* name, const char* text) { std::ofstream(folder.Path() / name) << text; }

    TempFolder folder;
};

TEST_F(TermsTest, ReadsEveryTermFileAndFillsPlaceholders) {
    Write("a.txt", "# A comment\n\nShop/sum = {count} + {count} = {total}\r\n");
    // The file holds a backslash and an n, which Localize returns as a line break.
    Write("b.txt", "Home/hello = <color=#3FA56F>Hello,</color>\\ncat");
    Write("notes.md", "not a term file");
    const Terms terms(folder.Path());

    EXPECT_THAT(terms.Keys(), ElementsAre("Home/hello", "Shop/sum"));
    EXPECT_EQ(Localize("Home/hello"), "<color=#3FA56F>Hello,</color>\ncat");
    EXPECT_EQ(Localize("Shop/sum", {{"count", "2"}, {"total", "4"}}), "2 + 2 = 4");
    EXPECT_EQ(Localize("Shop/none"), "");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Shop/none")));
}

TEST_F(TermsTest, NamesTheFileAndLineOfAFault) {
    const auto read = [&] { Terms terms(folder.Path()); };
    Write("a.txt", "Home/hello = Hello\n");
    Write("b.txt", "\nHome/hello = Hi\n");
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("b.txt:2: Home/hello is already defined")));
    Write("b.txt", "Home/bye\n");
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("b.txt:1: expected")));
}

}  // namespace
