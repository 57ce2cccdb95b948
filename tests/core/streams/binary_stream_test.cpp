/*
 * Checks that records survive being saved and that the reader turns away what it cannot use. The
 * first half writes real files through BinaryStream and disturbs the saving with a full disk, an
 * impossible folder and a kill. The second half builds streams byte by byte with the NrbfBytes
 * helpers and gives them to Deserialize or straight to Nrbf::Read. The two refuse differently:
 * Deserialize returns nothing for a record of another shape, while Nrbf::Read throws Malformed for
 * a stream that breaks its rules or limits.
 */
#include "core/streams/binary_stream.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/engine_test.h"
#include "support/nrbf_bytes.h"

namespace thicket {
namespace {

using namespace NrbfBytes;
using testing::_;
using testing::ElementsAre;
using testing::Field;
namespace fs = std::filesystem;

// A record with a date as its only member, for the checks of ticks and kinds.
struct Stamp {
    DateTime at;

    static constexpr std::string_view kClassName = "Stamp";
    // Ties the name in the stream to the field. A stream whose member names or types differ from
    // this list does not load as this record.
    static constexpr auto Members() { return std::tuple{SavedMember("at", &Stamp::at)}; }
};

struct Note {
    int version = 0;
    std::string text;

    static constexpr std::string_view kClassName = "Note";
    static constexpr auto Members() {
        return std::tuple{SavedMember("version", &Note::version), SavedMember("text", &Note::text)};
    }
};

// Writing past this size fails as it does on a full disk.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the saving code can handle.
    explicit FileSizeLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, because a process without privileges
        // could not raise it again in the destructor.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, while the signal is still ignored, and the old handler after
        // it.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

// Every test runs once for each durability, so both ways of saving must keep the same promises.
class SaveFile : public EngineTest, public testing::WithParamInterface<Durability> {
protected:
    bool Save(const Note& note) { return BinaryStream::Save(note, setup.dataFolder, "note", GetParam()); }
    std::optional<Note> Load() { return BinaryStream::Load<Note>(setup.dataFolder, "note"); }
    // Counts whatever lies in the folder, so a temporary file left behind by a save shows up as a
    // second entry.
    auto FileCount() const { return std::distance(fs::directory_iterator(setup.dataFolder), {}); }
};

INSTANTIATE_TEST_SUITE_P(, SaveFile, testing::Values(Durability::PowerLoss, Durability::Crash),
                         [](auto test) { return test.param == Durability::Crash ? "Crash" : "PowerLoss"; });

TEST_P(SaveFile, MakesItsFolderAndHoldsOnlyTheLastRecord) {
    // Neither of these two folders exists yet; the first save has to make both.
    setup.dataFolder /= "not/yet";
    EXPECT_FALSE(Load());
    // The lengths fall, so a save that wrote over the old file without cutting it would leave a
    // tail behind. 127 is the longest text whose length fits in one byte of seven bits; 128 needs
    // two.
    for (const std::size_t length : {20'000, 128, 127, 0}) {
        ASSERT_TRUE(Save({-7, std::string(length, 'x')}));
        EXPECT_EQ(Load().value().text, std::string(length, 'x'));
    }
    EXPECT_EQ(Load().value().version, -7);
    EXPECT_EQ(FileCount(), 1);
    // The load before the first save found no file, and that is no error worth logging.
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_P(SaveFile, FullDiskKeepsTheOldRecord) {
    Save({1, "old"});
    {
        // Twenty bytes are too few for a record. The block ends before the checks, so that the
        // limit is lifted by then.
        const FileSizeLimit limit(20);
        EXPECT_FALSE(Save({2, "new"}));
    }
    EXPECT_EQ(CountLogged("Save failed", LogLevel::Error), 1);
    EXPECT_EQ(Load().value().text, "old");
    EXPECT_EQ(FileCount(), 1);
}

TEST_P(SaveFile, FolderThatCannotBeMadeIsLogged) {
    std::ofstream(setup.dataFolder / "file") << "in the way";
    // The path leads through a regular file, so no folder can be made there.
    setup.dataFolder /= "file/saves";
    EXPECT_FALSE(Save({}));
    EXPECT_FALSE(Load());
    // One error in all: the failed save logs it, and the load adds none.
    EXPECT_EQ(CountLogged("", LogLevel::Error), 1);
}

// A child process saves one version after another until it is killed, and reports each finished
// save through a pipe. The parent then compares the file with the number of reports.
TEST_P(SaveFile, KillDuringSavesLeavesTheOldRecordOrTheNew) {
    // The length of the text follows from the version, so a file mixed from two saves would not
    // match its own version number.
    const auto noteOf = [](int version) { return Note{version, std::string(50'000 + version, 'x')}; };
    for (int round = 0; round < 50; ++round) {
        auto progress = std::array{0, 0};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The mark is written only after Save has returned true, so the marks never run ahead
            // of the finished saves.
            for (int version = 1; Save(noteOf(version)) && write(progress[1], "s", 1) == 1;) ++version;
            // Leaves without running destructors or the rest of the tests, which belong to the
            // parent.
            _exit(1);
        }
        // The parent must give up its own writing end, or the reads below would never see the end
        // of the pipe after the child is gone.
        close(progress[1]);

        char mark = 0;
        // Waits for the first finished save, so the file holds a record of this round before the
        // kill. The one byte read counts as one save.
        int savesDone = static_cast<int>(read(progress[0], &mark, 1));
        // Each round waits 53 microseconds longer, up to 49 * 53 = 2597, so the kills land at
        // different moments of a save.
        usleep(round * 53);
        kill(child, SIGKILL);
        // The child has to be gone before the file is read, or it might still be changing it.
        waitpid(child, nullptr, 0);
        while (read(progress[0], &mark, 1) == 1) ++savesDone;
        close(progress[0]);

        const Note note = Load().value();
        // The kill can fall between a finished save and its mark. After five marks the file may
        // hold version 5 or already version 6.
        ASSERT_THAT(note.version, testing::AnyOf(savesDone, savesDone + 1));
        ASSERT_EQ(note.text, noteOf(note.version).text);
    }
}

// Builds the records of a Note with id 2 and version 3. The caller chooses the bytes in place of
// the text: a text record, or a reference to one elsewhere. The type bytes come one for each
// member, followed by the number type of the first.
std::string NoteWith(const std::string& textMember, const std::string& className = "Note") {
    return Class(2, className, {"version", "text"}, Bytes({0, 1, 8})) + Int(3) + textMember;
}

using SaveBase = EngineTest;

TEST_F(SaveBase, BareDataFormIsSavedAndLoadedAsARecordOfItsOwn) {
    using namespace FileStream;
    EXPECT_TRUE(BinaryStream::Save(DataForm{}, setup.dataFolder, "form"));
    EXPECT_TRUE(BinaryStream::Load<DataForm>(setup.dataFolder, "form"));
    // A readable record of another class gives nothing, in both directions.
    EXPECT_FALSE(BinaryStream::Load<Note>(setup.dataFolder, "form"));
    BinaryStream::Save(Note{3, "x"}, setup.dataFolder, "note");
    EXPECT_FALSE(BinaryStream::Load<DataForm>(setup.dataFolder, "note"));
}

TEST(SaveReader, FollowsAReferenceToALaterText) {
    // The text with id 9 comes after the object that names it, so a reference can only be resolved
    // once the later records have been read.
    const auto note = BinaryStream::Deserialize<Note>(Stream(NoteWith(Reference(9)) + TextRecord(9, "hi")));
    EXPECT_EQ(note.value().text, "hi");
}

TEST(SaveReader, MakesOnlyTheRecordThatWasAskedFor) {
    const std::string text = TextRecord(3, "hi");
    // Each of these differs from a Note in one respect, and the answer must be an empty result,
    // not a record filled in halfway.
    const std::pair<const char*, std::string> cases[] = {
        {"another class", NoteWith(text, "Memo")},
        {"another member", Class(2, "Note", {"version", "name"}, Bytes({0, 1, 8})) + Int(3) + text},
        {"a member less", Class(2, "Note", {"version"}, Bytes({0, 8})) + Int(3)},
        {"another type", Class(2, "Note", {"version", "text"}, Bytes({0, 0, 8, 8})) + Int(3) + Int(4)},
        {"an unknown type", Class(2, "Note", {"version", "text"}, Bytes({0, 9, 8})) + Int(3) + text},
        {"no object", TextRecord(2, "hi")},
        {"a null for a number", Class(2, "Note", {"version", "text"}, Bytes({2, 1})) + Bytes({10}) + text},
    };
    for (const auto& [name, records] : cases) {
        EXPECT_FALSE(BinaryStream::Deserialize<Note>(Stream(records))) << name;
    }
}

TEST(SaveReader, RefusesStreamsThatWouldExhaustIt) {
    constexpr int kHuge = 0x7fffffff;
    std::string nested;
    // Nearly a hundred thousand arrays, each inside the one before; a reader that followed them by
    // plain recursion could run out of stack.
    for (int id = 2; id < 100'000; ++id) nested += Array(16, id, 1);
    std::string multiplying = TextRecord(12, "x");
    // Ten arrays of a hundred references, each to the next array: a small stream that would unfold
    // into 100 to the power of 10 texts.
    for (int id = 2; id < 12; ++id) {
        multiplying += Array(16, id, 100);
        for (int item = 0; item < 100; ++item) multiplying += Reference(id + 1);
    }
    std::string chain;
    // The same depth problem without nesting in the stream: every array names the next by its id.
    for (int id = 2; id < 1000; ++id) chain += Array(16, id, 1) + Reference(id + 1);
    // A thousand references to one text of 127 letters would become 127,000 letters if each got
    // its own copy.
    std::string repeatedText = TextRecord(3, std::string(127, 'x')) + Array(16, 2, 1000);
    for (int item = 0; item < 1000; ++item) repeatedText += Reference(3);
    // One such array stays below the limit of a million values; two of them, or one named twice,
    // make 1,200,000.
    const auto nulls = [](int id) { return Array(16, id, 600'000) + std::string(600'000, 10); };
    const std::pair<const char*, std::string> cases[] = {
        {"a huge array", Array(15, 2, kHuge) + Bytes({8})},
        {"a negative length", Array(16, 2, -1)},
        {"a huge member count", Bytes({5}) + Int(2) + Texts({"Note"}) + Int(kHuge)},
        {"a huge text", Bytes({6}) + Int(2) + Bytes({0xff, 0xff, 0xff, 0xff, 0x07})},
        {"deep nesting", nested},
        {"a cycle", NoteWith(Reference(2))},
        {"multiplying references", multiplying},
        {"a long chain of references", chain + Array(16, 1000, 0)},
        {"a text named again and again", repeatedText},
        {"too many values", nulls(2) + nulls(3)},
        {"too many values by reference", Array(16, 2, 2) + Reference(3) + Reference(3) + nulls(3)},
        {"a dangling reference", NoteWith(Reference(9))},
        {"a repeated id", NoteWith(TextRecord(2, "hi"))},
    };
    // The lengths and counts are claims that the stream does not back up, so they have to be
    // refused before memory is set aside for them.
    for (const auto& [name, records] : cases) {
        EXPECT_THROW(Nrbf::Read(Stream(records)), Nrbf::Malformed) << name;
    }
}

TEST(SaveReader, ReadsPastWhatEachTypeOfMemberNames) {
    // A text, an object, a system class, a class, an object array, a text array and an array of whole
    // numbers: only the two classes and the primitive array name something more.
    const std::string types =
        Bytes({1, 2, 3, 4, 5, 6, 7}) + Texts({"System.Version"}) + Texts({"Part"}) + Int(1) + Bytes({8});
    // The values' texts point into the stream, which must outlive them.
    const std::string stream =
        Stream(Class(2, "Box", {"a", "b", "c", "d", "e", "f", "g"}, types) + std::string(7, 10));
    // The seven bytes of 10 are a null for each member. They line up only if the reader passes
    // over the extra type names to their exact end.
    const Nrbf::Value box = Nrbf::Read(stream);
    EXPECT_EQ(box.text, "Box");
    EXPECT_THAT(box.items, ElementsAre(Field(&Nrbf::Value::memberName, "a"), _, _, _, _, _,
                                       Field(&Nrbf::Value::memberName, "g")));
}

TEST(SaveReader, TakesTreesUpToItsLimitsAndNoFurther) {
    // Arrays that each hold the next, in place or by reference: the last, an empty one, lies `depth` below
    // the root.
    const auto chain = [](int depth, bool byReference) {
        std::string records;
        for (int id = 2; id < 2 + depth; ++id) {
            // By reference, each array is complete and the next stands beside it in the stream. In
            // place, the next array itself is the single item.
            records += Array(16, id, 1) + (byReference ? Reference(id + 1) : "");
        }
        return records + Array(16, 2 + depth, 0);
    };
    // Eleven references to one text of 56 letters unfold into 11 * 57 + 1 = 628, four times the 157 bytes
    // of the stream; a letter more makes 639 of 158 * 4 = 632.
    const auto textNamedElevenTimes = [](int letters) {
        std::string records = Array(16, 2, 11);
        for (int item = 0; item < 11; ++item) records += Reference(3);
        return records + TextRecord(3, std::string(letters, 'x'));
    };
    // The root and its nulls: a value each.
    const auto values = [](int count) { return Array(16, 2, count - 1) + std::string(count - 1, 10); };
    // Nulls of two arrays that the root, an empty one, never reaches: a slot each, and no value.
    const auto slots = [](int count) {
        // For an odd count the second array takes the extra null: 1,000,001 splits into 500,000
        // and 500,001.
        const int half = count / 2;
        return Array(16, 2, 0) + Array(16, 3, half) + std::string(half, 10) + Array(16, 4, count - half) +
               std::string(count - half, 10);
    };
    // Each limit comes with the largest stream that must pass and one that is a single step beyond
    // it.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"values", values(1'000'000), values(1'000'001)},
        {"slots", slots(1'000'000), slots(1'000'001)},
        {"nesting in place", chain(16, false), chain(17, false)},
        {"nesting by reference", chain(16, true), chain(17, true)},
        {"growth", textNamedElevenTimes(56), textNamedElevenTimes(57)},
    };
    for (const auto& [limit, largest, tooLarge] : cases) {
        EXPECT_NO_THROW(Nrbf::Read(Stream(largest))) << limit;
        EXPECT_THROW(Nrbf::Read(Stream(tooLarge)), Nrbf::Malformed) << limit;
    }
}

// The kind of a date does not move it: the game keeps local times, and reads each date by its ticks.
TEST(SaveReader, TakesDatesOfEveryKindUpToTheEndOfTheYear9999) {
    constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;
    const auto stampAt = [](std::int64_t ticks, std::uint64_t kind) {
        // The kind takes the two highest bits and the ticks the 62 below. The last tick is smaller
        // than 2 to the power of 62, so the two never overlap.
        const std::uint64_t bits = static_cast<std::uint64_t>(ticks) | kind << 62;
        return BinaryStream::Deserialize<Stamp>(Stream(Class(2, "Stamp", {"at"}, Bytes({0, 13})) +
                                                       Int(static_cast<std::int32_t>(bits)) +
                                                       Int(static_cast<std::int32_t>(bits >> 32))));
    };
    // Unspecified, universal, local, and local in an hour that the clock went through twice.
    for (const std::uint64_t kind : {0, 1, 2, 3}) {
        EXPECT_EQ(stampAt(kLastTick, kind).value().at.ticks, kLastTick) << kind;
        // Tick 1 is near the other end of the range; with every kind the ticks come back without
        // the kind's bits.
        EXPECT_EQ(stampAt(1, kind).value().at.ticks, 1) << kind;
        // One tick more would be in the year 10000, and such a record does not load.
        EXPECT_FALSE(stampAt(kLastTick + 1, kind)) << kind;
    }
}

TEST(SaveReader, ReadsArraysOfBoolsAndOfWholeNumbersOnly) {
    EXPECT_EQ(Nrbf::Read(Stream(Array(15, 2, 2) + Bytes({1, 1, 0}))).kind, Nrbf::Kind::BoolArray);
    EXPECT_EQ(Nrbf::Read(Stream(Array(15, 2, 1) + Bytes({8}) + Int(-4))).kind, Nrbf::Kind::Int32Array);
    // The type of the items alone decides, so even an array without items is refused.
    const std::pair<const char*, std::string> cases[] = {
        {"an empty array of bytes", Array(15, 2, 0) + Bytes({2})},
        {"an empty array of doubles", Array(15, 2, 0) + Bytes({6})},
        {"an empty array of dates", Array(15, 2, 0) + Bytes({13})},
        {"an array of a date", Array(15, 2, 1) + Bytes({13}) + Int(1) + Int(0)},
    };
    for (const auto& [name, records] : cases) {
        EXPECT_THROW(Nrbf::Read(Stream(records)), Nrbf::Malformed) << name;
    }
}

}  // namespace
}  // namespace thicket
