/*
 * Bakes a small project on disk and checks the log, the output folder and the error messages; the
 * last test calls the box packer directly. Bake returns its log, which is empty when there was
 * nothing to do, and throws on failure.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <future>

#include "bake/packing.h"
#include "platform/storage/files.h"
#include "support/tiny_project.h"

namespace {

namespace fs = std::filesystem;
using platform::ReadFile;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class BakeTest : public testing::Test, public TinyProject {
protected:
    BakeTest() {
        WriteArt("one", "<symbol id='a' viewBox='0 0 40 40'><use href='#square' class='red'/></symbol>");
        WriteArt("two", "<symbol id='b' viewBox='0 0 40 40'/>");
    }

    void WriteAudioScript(const std::string& command) const {
        Write("tools/bake/audio", "#!/bin/sh\n" + command);
        // The script is run as a program, so it needs the execute permission that a newly written
        // file lacks.
        permissions(Path("tools/bake/audio"), fs::perms::owner_all);
    }

    void ExpectFailure(const std::string& message) const {
        EXPECT_THAT([this] { Bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
};

TEST_F(BakeTest, RedoesOnlyWhatHasChangedOrIsGone) {
    Bake();
    EXPECT_EQ(Bake(), "");

    WriteArt("two", "<symbol id='b' viewBox='0 0 40 40'><circle r='9'/></symbol>");
    EXPECT_EQ(Bake(), "[1/1] baked atlases/two\n");

    // The source is untouched here: one missing page is enough to have its atlas baked again.
    fs::remove(Baked() / "atlases/one.0.2.png");
    EXPECT_EQ(Bake(), "[1/1] baked atlases/one\n");

    // Both atlases depend on the style sheet, though only one drawing uses the class; the fonts do
    // not.
    Write("assets/art/style.css", ".red { fill: #e00 }");
    EXPECT_THAT(Bake(), AllOf(HasSubstr("atlases/one"), HasSubstr("atlases/two"), Not(HasSubstr("fonts"))));
}

TEST_F(BakeTest, RemovesWhatHasLostItsSource) {
    Write("assets/scenes/deep/old.xml", "<scene/>");
    Bake();
    EXPECT_EQ(ReadFile(Baked() / "scenes/deep/old.xml"), "<scene/>");

    fs::remove(Path("assets/scenes/deep/old.xml"));
    fs::remove(Path("assets/art/two.svg"));
    Bake();
    EXPECT_FALSE(exists(Baked() / "scenes/deep/old.xml"));
    EXPECT_FALSE(exists(Baked() / "atlases/two.json"));
    EXPECT_TRUE(exists(Baked() / "atlases/one.json"));
}

TEST_F(BakeTest, LeavesAForeignFolderAlone) {
    // No bake put this file there, so the bake must refuse the folder instead of clearing the file
    // away as a leftover.
    Write("baked/diary.txt", "mine");
    ExpectFailure("files that were not baked");
    EXPECT_TRUE(exists(Baked() / "diary.txt"));
}

TEST_F(BakeTest, TwoBakesAtOnceDoTheWorkOnce) {
    auto other = std::async(std::launch::async, [this] { return Bake(); });
    const std::string mine = Bake();
    // Exactly one log may be empty: whichever bake comes second finds the work done.
    EXPECT_NE(mine.empty(), other.get().empty());
}

TEST_F(BakeTest, SoundsFollowTheirScriptAndAFailedOneIsTriedAgain) {
    Write("assets/audio/music/tune.abc", "cdef");
    // The script writes its output and only then fails. The second failure below shows that the
    // file left behind is not taken for a finished one.
    WriteAudioScript(R"(cp "$1" "$2"; exit 1)");
    ExpectFailure("tune.abc");
    ExpectFailure("tune.abc");

    WriteAudioScript(R"(cp "$1" "$2")");
    EXPECT_EQ(Bake(), "[1/1] baked audio/tune.ogg\n");
    // The tune stays the same, so capitals in the output prove that the new script alone caused
    // the bake.
    WriteAudioScript(R"(tr a-z A-Z <"$1" >"$2")");
    Bake();
    EXPECT_EQ(ReadFile(Baked() / "audio/tune.ogg"), "CDEF");
}

TEST_F(BakeTest, SheetsBecomeColumnsInTheirOwnOrder) {
    // One sheet holds a byte order mark, CRLF line ends, a doubled quote, a line break within
    // quotes, a blank line to skip and a last row without a line end. Column z stands before a, so
    // sorting would show. The escape \xBF ends before z because z is no hex digit.
    Write("assets/tables/Cats.csv", "\xEF\xBB\xBFz:List<int>,a:string\r\n\"[1,2]\",\"a \"\"b\"\"\nc\"\r\n\r\n[],");
    Bake();
    EXPECT_EQ(ReadFile(Baked() / "tables/GameData.json"),
              R"({"jsonObject":{"Cats":{"z:List<int>":["[1,2]","[]"],"a:string":["a \"b\"\nc",""]}}})");
}

TEST_F(BakeTest, AMistakeInASheetNamesItsLine) {
    for (const auto& [sheet, message] : {std::pair{"a:int,b:int\n1,2\n3\n", "Cats.csv:3: 1 cells under 2"},
                                         {"a:int\n\"1\n2\n", "Cats.csv:2: a quote"},
                                         {"a:int\n\"1\"2\n", "Cats.csv:2: a cell"},
                                         {"a:int,b\n", "Cats.csv:1: the header \"b\""}}) {
        Write("assets/tables/Cats.csv", sheet);
        ExpectFailure(message);
    }
}

TEST_F(BakeTest, AMistakeInTheArtNamesItsLine) {
    for (const auto& [symbols, message] :
         {std::pair{"\n<symbol id='b' viewBox='0 0 9 9'><g></symbol>", "two.svg:3: "},
          {"<symbol id='b' viewBox='0 0 9'/>", "two.svg:2: viewBox"},
          {"<symbol id='b' viewBox='0 0 9000 9'/>", "two.svg:2: a side"},
          {"<symbol id='b' viewBox='0 0 9 9' data-slice='5 0 5 0'/>", "two.svg:2: the borders"},
          {"<symbol id='b' viewBox='0 0 9 9'>\n<use href='#sqare'/></symbol>", "two.svg:3: there is no shape"},
          {"<symbol id='a' viewBox='0 0 9 9'/>", "two.svg:2: \"a\" is also at"}}) {
        WriteArt("two", symbols);
        ExpectFailure(message);
    }
}

TEST(Packing, SpillsOntoFurtherPagesWithoutOverlap) {
    std::vector<bake::Box> boxes;
    // Widths run from 8 to 124 and heights from 8 to 104, so each box fits a page of 256, but all
    // 60 together have far more area than one page.
    for (int i = 0; i < 60; ++i) boxes.push_back({boxes.size(), 8 + i * 28 % 120, 8 + i * 44 % 100});
    const auto overlap = [](const bake::Box& a, const bake::Box& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };

    size_t placed = 0;
    for (const bake::PackedPage& page : bake::Pack(boxes, 256)) {
        EXPECT_LE(std::max(page.width, page.height), 256);
        for (const bake::Box& box : page.boxes) {
            EXPECT_TRUE(box.x + box.width <= page.width && box.y + box.height <= page.height);
            // The single overlap allowed is that of the box with itself; boxes that merely touch
            // do not count.
            EXPECT_EQ(std::ranges::count_if(page.boxes, [&](const auto& other) { return overlap(box, other); }), 1);
            ++placed;
        }
    }
    EXPECT_EQ(placed, boxes.size());
}

}  // namespace
