#include "platform/render/message_box.h"

#include <gmock/gmock.h>

#include "platform/core/strings.h"

namespace platform {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::string_view> RowsOf(const std::string& fitted) { return Split(fitted, '\n'); }

bool StartsInsideALetter(std::string_view row) {
    return !row.empty() && (static_cast<unsigned char>(row.front()) & 0xC0) == 0x80;
}

// Every row is narrow enough, and none begins in the middle of a letter.
void ExpectReadableRows(const std::string& fitted) {
    for (const std::string_view row : RowsOf(fitted)) {
        EXPECT_LE(row.size(), 72u) << row;
        EXPECT_FALSE(StartsInsideALetter(row)) << row;
    }
}

TEST(MessageBox, AShortLineIsShownAsItIs) {
    EXPECT_EQ(FitToMessageBox("there is no display to open a window on"), "there is no display to open a window on");
}

// Words are broken at their spaces, and nothing of them is lost.
TEST(MessageBox, ALongSentenceIsBrokenIntoRowsAtItsSpaces) {
    const std::string line =
        "/home/player/.local/share/pawline: another copy of the game is already running on this data folder, so "
        "this one cannot start until that one ends";
    const std::string fitted = FitToMessageBox(line);
    ExpectReadableRows(fitted);
    EXPECT_GT(RowsOf(fitted).size(), 1u);
    EXPECT_EQ(Replace(fitted, "\n", " "), line);
}

// A data folder's path of 5 KB: the box would be too wide to open, and no one reads that much.
TEST(MessageBox, AnOverlongLineKeepsItsBeginningAndItsReasonInAFewRows) {
    const std::string folder = "/tmp/" + std::string(5000, 'a');
    const std::string line = folder + ": cannot be used as the data folder (File name too long)";
    const std::string fitted = FitToMessageBox(line);
    ExpectReadableRows(fitted);
    EXPECT_LE(RowsOf(fitted).size(), 8u);
    EXPECT_THAT(fitted, StartsWith("/tmp/aaa"));
    EXPECT_THAT(Replace(fitted, "\n", ""), AllOf(HasSubstr(" ... "), EndsWith("(File name too long)")));
}

TEST(MessageBox, NoLetterOfMoreThanOneByteIsCutInTwo) {
    for (const std::string& letter : {std::string("é"), std::string("고")}) {
        SCOPED_TRACE(letter);
        std::string line;
        while (line.size() < 3000) line += letter;
        const std::string fitted = FitToMessageBox(line);
        ExpectReadableRows(fitted);
        const std::string joined = Replace(Replace(fitted, "\n", ""), " ... ", "");
        EXPECT_EQ(joined.size() % letter.size(), 0u);
        EXPECT_EQ(joined.find_first_not_of(letter), std::string::npos);
    }
}

}  // namespace
}  // namespace platform
