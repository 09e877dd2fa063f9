#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/storage/save_file.h"
#include "support/bounded_step.h"
#include "support/pipe_peer.h"
#include "support/storage_fixture.h"

using testing::HasSubstr;

namespace {

using OddFiles = StorageFixture;
namespace fs = std::filesystem;
using Side = PipePeer::Side;

// The refusal of a step that must throw.
template <class Step>
FileError RefusalOf(Step step) {
    try {
        step();
    } catch (const FileError& error) {
        return error;
    }
    return FileError("", "was not refused");
}

// A socket can't even be opened, which takes a way of its own.
struct Socket {
    explicit Socket(const fs::path& path) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (bind(number, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ADD_FAILURE() << path << ": no socket could be made there";
        }
    }
    ~Socket() { close(number); }

    const int number = socket(AF_UNIX, SOCK_STREAM, 0);
};

// The file itself is at fault, so the refusal carries no answer of the system that could be mistaken for the folder's.
TEST_F(OddFiles, AnythingButARegularFileIsRefusedWithoutWaitingOnIt) {
    const fs::path pipe = temp.Path() / "pipe";
    const PipePeer writer(pipe, Side::WRITER, "read");
    const Socket socket(temp.Path() / "socket");
    fs::create_symlink("/dev/null", temp.Path() / "device");
    const std::pair<fs::path, const char*> cases[]{{pipe, "pipe"},
                                                   {temp.Path() / "socket", "socket"},
                                                   {temp.Path() / "device", "device"},
                                                   {temp.Path(), "folder"}};
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(kind);
        const FileError error = RefusalOf([&] { ReadFileIfPresent(path); });
        EXPECT_EQ(error.what(), path.string() + ": is a " + kind + ", not a regular file");
        EXPECT_EQ(error.Action(), FileAction::Read);
        EXPECT_FALSE(error.Code());
        EXPECT_THAT(RefusalOf([&] { AppendToFile(path, "line"); }).what(), HasSubstr(kind));
    }
}

TEST_F(OddFiles, AReadEndsAtItsBound) {
    const fs::path file = temp.Path() / "file";
    WriteFileAtomically(file, "0123456789");
    EXPECT_EQ(ReadFile(file, 10), "0123456789");
    EXPECT_EQ(RefusalOf([&] { ReadFile(file, 9); }).what(),
              file.string() + ": is larger than 9 bytes, more than it should ever hold");
}

// Each as the game's start meets it: a pipe that would have given a good file, and a file a byte over the bound.
TEST_F(OddFiles, TheSaveThePreferencesAndTheSettingsRefuseThem) {
    const fs::path save = SaveFile::GamePath();
    const fs::path preferencesFile = DataFolder::Path() / "preferences.json";
    const fs::path overrides = temp.Path() / "mine.json";
    const auto padded = [](const char* start, uintmax_t size) {
        std::string text = start;
        return text + std::string(size - text.size() - 2, ' ') + "}\n";
    };
    for (const bool isPipe : {true, false}) {
        SCOPED_TRACE(isPipe ? "a pipe" : "too large");
        const char* problem = isPipe ? "is a pipe" : "is larger than";
        {
            SaveFile().Save("a", "record");
            const std::string whole = ReadFile(save);
            fs::remove(save);
            std::optional<PipePeer> peer;
            if (isPipe) {
                peer.emplace(save, Side::WRITER, whole);
            } else {
                WriteFileAtomically(save, whole);
                fs::resize_file(save, SaveFile::MAX_BYTES + 1);
            }
            EXPECT_THAT(ErrorOf([] { SaveFile().Load("a"); }), HasSubstr(problem));
            peer.reset();
            fs::remove(save);
        }
        {
            const std::string stored = isPipe ? R"({"bgm": 0})" : padded(R"({"bgm": 0 )", Preferences::MAX_BYTES + 1);
            std::optional<PipePeer> peer;
            isPipe ? void(peer.emplace(preferencesFile, Side::WRITER, stored))
                   : WriteFileAtomically(preferencesFile, stored);
            preferences.emplace();
            EXPECT_FALSE(preferences->HasKey("bgm"));
            peer.reset();
            fs::remove(preferencesFile);
        }
        {
            const std::string mine =
                isPipe ? R"({"remotePollSeconds": 2})" : padded(R"({"remotePollSeconds": 2 )", Settings::MAX_BYTES + 1);
            std::optional<PipePeer> peer;
            isPipe ? void(peer.emplace(overrides, Side::WRITER, mine)) : WriteFileAtomically(overrides, mine);
            EXPECT_THAT(ErrorOf([&] { Settings{overrides}; }), HasSubstr(problem));
            peer.reset();
            fs::remove(overrides);
        }
    }
}

// Nothing at a pipe's other end, as a pipe left in the data folder would be: an open that waited would wait for good,
// at the start or in the save at the exit, deaf to the signals that end the game.
TEST_F(OddFiles, APipeWithNothingAtItsOtherEndHoldsUpNoReadAndNoWrite) {
    const fs::path save = SaveFile::GamePath();
    const fs::path overrides = temp.Path() / "mine.json";
    using Refusal = testing::Matcher<std::string>;
    const std::tuple<const char*, fs::path, std::function<void()>, Refusal> cases[]{
        {"the save's read", save, [] { SaveFile().Load("a"); }, HasSubstr("save.dat: is a pipe")},
        {"the save's write, which reads first", save, [] { SaveFile().Save("a", "new"); },
         HasSubstr("save.dat: is a pipe")},
        {"the new save", save.string() + ".tmp", [] { SaveFile().Save("a", "new"); },
         HasSubstr("save.dat.tmp: is a pipe")},
        // They count as empty, and are written anew.
        {"the preferences", DataFolder::Path() / "preferences.json", [] { Preferences().SetInt("bgm", 0); },
         testing::IsEmpty()},
        {"the settings", overrides, [&] { Settings{overrides}; }, HasSubstr("mine.json: is a pipe")},
    };
    for (const auto& [step, pipe, run, refusal] : cases) {
        SCOPED_TRACE(step);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
        EXPECT_THAT(RefusalWithinBound(run), refusal);
        fs::remove(pipe);
    }
}

// What writes one of the game's files, and reads it back.
struct Writer {
    const char* name;
    fs::path file;
    std::function<void(std::string)> write;
    std::function<std::string()> read;
};

// A link at the new file's name would take the write wherever it leads: into the very file that is being replaced,
// which the rename then turns into a link to itself, or into a file outside the data folder. A file there is what a
// write cut short left.
TEST_F(OddFiles, TheNewFileIsMadeNewWhateverStoodAtItsName) {
    const fs::path outside = temp.Path() / "outside.txt";
    const fs::path nowhere = temp.Path() / "nowhere.txt";
    const Writer writers[]{
        {"the save", SaveFile::GamePath(), [](std::string value) { SaveFile().Save("a", std::move(value)); },
         [] { return SaveFile().Load("a").value_or("none"); }},
        {"the preferences", DataFolder::Path() / "preferences.json",
         [&](std::string value) { preferences->SetString("a", std::move(value)); },
         [] { return Preferences().GetString("a", "none"); }},
    };
    const std::pair<const char*, fs::path> links[]{
        {"a link to the file itself", ""}, {"a link outside", outside}, {"a link to nothing", nowhere}, {"a file", ""}};
    for (const Writer& writer : writers) {
        for (const auto& [leftover, target] : links) {
            SCOPED_TRACE(fmt::format("{}, {}", writer.name, leftover));
            const fs::path temporary = writer.file.string() + ".tmp";
            // What a case that failed left.
            fs::remove(writer.file);
            fs::remove(temporary);
            fs::remove(nowhere);
            writer.write("old");
            WriteFileAtomically(outside, "theirs");
            if (std::string_view(leftover) == "a file") {
                WriteFileAtomically(temporary, "stale");
            } else {
                fs::create_symlink(target.empty() ? writer.file.filename() : target, temporary);
            }

            EXPECT_NO_THROW(writer.write("new"));
            std::string back;
            EXPECT_NO_THROW(back = writer.read());
            EXPECT_EQ(back, "new");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(writer.file)));
            EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
            EXPECT_EQ(ReadFile(outside), "theirs");
            EXPECT_FALSE(fs::exists(nowhere));
        }
    }
}

// What else stands there can't be removed, or is nobody's to remove: the write is refused, and says why.
TEST_F(OddFiles, AFolderWhereTheNewFileGoesIsRefusedAndTold) {
    SaveFile().Save("a", "old");
    const fs::path temporary = SaveFile::GamePath().string() + ".tmp";
    fs::create_directory(temporary);
    WriteFileAtomically(temporary / "keep", "theirs");
    EXPECT_EQ(RefusalOf([] { SaveFile().Save("a", "new"); }).what(),
              temporary.string() + ": is a folder, not a regular file");
    EXPECT_EQ(SaveFile().Load("a"), "old");
    EXPECT_EQ(ReadFile(temporary / "keep"), "theirs");
}

// A save that is itself a link is replaced by the new file, and what it led to is left as it was.
TEST_F(OddFiles, ASaveThatIsALinkIsReplacedAndNotWrittenThrough) {
    const fs::path outside = temp.Path() / "elsewhere.dat";
    SaveFile(outside, PASSWORD).Save("a", "old");
    const std::string theirs = ReadFile(outside);
    fs::create_symlink(outside, SaveFile::GamePath());
    EXPECT_EQ(SaveFile().Load("a"), "old");

    SaveFile().Save("a", "new");
    EXPECT_EQ(SaveFile().Load("a"), "new");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SaveFile::GamePath())));
    EXPECT_EQ(ReadFile(outside), theirs);
}

// A save that could be written but never read back would lose the game at the next start.
TEST_F(OddFiles, ASaveLargerThanTheBoundIsNeverWritten) {
    SaveFile().Save("a", "old");
    EXPECT_THAT(ErrorOf([] { SaveFile().Save("a", std::string(SaveFile::MAX_BYTES, 'x')); }),
                HasSubstr("would be larger than the most that the game reads back"));
    EXPECT_EQ(SaveFile().Load("a"), "old");
}

// A pipe where the new save goes first must hold up neither the save nor the next.
TEST_F(OddFiles, APipeInPlaceOfTheNewSaveIsRefusedAndCleared) {
    SaveFile().Save("a", "old");
    {
        const PipePeer reader(SaveFile::GamePath().string() + ".tmp", Side::READER);
        EXPECT_THAT(ErrorOf([] { SaveFile().Save("a", "new"); }), HasSubstr("is a pipe"));
    }
    EXPECT_EQ(SaveFile().Load("a"), "old");
    SaveFile().Save("a", "new");
    EXPECT_EQ(SaveFile().Load("a"), "new");
}

}  // namespace
