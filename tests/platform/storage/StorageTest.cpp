/*
 * Checks how records, settings and files are kept on disk: that they come back as they were
 * written, and that damaged bytes, failing disks and rival launches lose nothing. The record tests
 * serialize a small family of sample types, then cut, change or extend the bytes and read them
 * again. The file tests set a callback with Files::SetFault, which is asked before file operations
 * and can return an error or change the disk at that moment; it stays set until SetFault({})
 * clears it. Tests of the folder lock need rivals that are real processes, so they fork, and steer
 * the child through pipes. The settings tests go through Relaunch, which makes the next access
 * read the file again.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <fstream>

#include "platform/storage/DateTime.h"
#include "platform/storage/Identifier.h"
#include "platform/storage/Links.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/RecordSerializer.h"
#include "platform/storage/StoredFile.h"
#include "support/GameTest.h"

namespace StorageSamples {

// The enumerator names are data as well as code: the test of later records spells FOUL in its
// text, so renaming one here means changing that text too.
enum class Weather { FAIR, FOUL };

// The base through which the records are stored and read. The virtual destructor makes it
// polymorphic, without which the tests could not ask with dynamic_pointer_cast whether a record
// came back as a Diary.
struct Page {
    static void Describe(Fields<Page>& fields) { fields.Add("number", &Page::number); }
    virtual ~Page() = default;
    int number = 0;
};

// A value held inside a Diary and not a Page itself. The defaulted comparison lets whole lists of
// days be compared, and it compares miles exactly, so a float that loses its last bits on the way
// counts as a failure.
struct Day {
    static void Describe(Fields<Day>& fields) { fields.Add("weather", &Day::weather).Add("miles", &Day::miles); }
    bool operator==(const Day&) const = default;
    Weather weather = Weather::FAIR;
    float miles = 0;
};

struct Diary : Page {
    static void Describe(Fields<Diary>& fields) {
        // Base<Page>() brings in the fields of the base. The round trip test relies on it, since
        // it expects number, which Page declares, to come back as -7 in a Diary.
        fields.Base<Page>().Add("notes", &Diary::notes).Add("days", &Diary::days).Add("ticks", &Diary::ticks);
    }
    std::vector<std::string> notes;
    std::vector<Day> days;
    // std::vector<bool> packs its elements and hands out proxies instead of references, so it
    // exercises a different path from the other two lists.
    std::vector<bool> ticks;
};

REGISTER_TYPE(Page);
REGISTER_TYPE(Diary);
// With Day registered, a record that names StorageSamples.Day names a known type that is still no
// Page. The test of hostile bytes expects exactly that to be refused.
REGISTER_TYPE(Day);

}  // namespace StorageSamples

namespace {

namespace fs = std::filesystem;
using namespace StorageSamples;
using StorageTest = GameTest;
using testing::HasSubstr;

/// The ways in which a name in the data folder can hold something other than a file that the game wrote.
/// What this launch knows of the settings' file, read now if it was not yet.
const StoredFile& SettingsFile() {
    // The load has to come first, because the result of File() is dereferenced without a check.
    Preferences::Load();
    return *Preferences::File();
}

// One way to spoil a file. The name labels failures, and Damaged also compares it to decide
// whether the old file has to go first.
struct Damage {
    const char* name;
    std::function<void(const Files::Path&)> make;
};

// Takes a copy and flips one bit of its middle byte, so a 0x07 there becomes 0x17 while the
// caller's bytes stay as they were. The bytes must not be empty, since there would be no middle
// byte to change.
Bytes Flipped(Bytes bytes) {
    bytes[bytes.size() / 2] ^= 0x10;
    return bytes;
}

// Builds the damages from the bytes of a good file. Most of them put something new at the path and
// need the name to be free, while the huge one stretches the file that is already there.
std::vector<Damage> DamagesOf(const Bytes& good) {
    const auto writing = [](Bytes bytes) {
        // The bytes are captured by value because these functions are called after DamagesOf has
        // returned, when a reference to its locals would dangle.
        return [bytes](const Files::Path& path) { Files::WriteAllBytes(path, bytes); };
    };
    Bytes random(good.size());
    std::ranges::generate(random, [] { return static_cast<std::uint8_t>(Random::Range(0, 256)); });
    // Half is rounded down, so 41 good bytes are cut to 20. Further down, the size is shifted as a
    // std::uintmax_t because 100 << 30 does not fit an int, and the link's target is its bare file
    // name, which is resolved in the link's own folder and so leads back to the link.
    return {{"cut", writing(Bytes(good.begin(), good.begin() + std::ssize(good) / 2))},
            {"emptied", writing({})},
            {"zeroed", writing(Bytes(good.size(), 0))},
            {"flipped", writing(Flipped(good))},
            {"random", writing(random)},
            {"huge and sparse", [](const Files::Path& path) { fs::resize_file(path, std::uintmax_t{100} << 30); }},
            {"a directory", [](const Files::Path& path) { fs::create_directory(path); }},
            {"a link to itself", [](const Files::Path& path) { fs::create_symlink(path.filename(), path); }},
            {"a pipe", [](const Files::Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }}};
}

// Gives 0 for anything but a plain file. It uses symlink_status, which does not follow links,
// because asking for the size of a link to itself would throw.
std::uintmax_t SizeOf(const Files::Path& path) {
    return fs::is_regular_file(fs::symlink_status(path)) ? fs::file_size(path) : 0;
}

/// Makes the damage where the file was.
void Damaged(const Files::Path& path, const Damage& damage) {
    // The huge damage resizes the existing file, so that one must stay. The others need it gone,
    // as making a folder, a link or a pipe fails on a name that is taken. The string_view makes
    // this a comparison of text and not of pointers.
    if (damage.name != std::string_view("huge and sparse")) fs::remove(path);
    damage.make(path);
}

/// Reads as someone other than the owner of everything, whom no permission stops.
class AsAnotherUser {
public:
    static constexpr uid_t NOBODY = 65534;

    // Only root needs to step down, since permissions do not stop it; any other user keeps its own
    // id. The change holds for the whole process until the destructor runs, so the object should
    // live just as long as the access it is meant for.
    AsAnotherUser() { EXPECT_EQ(seteuid(_user == 0 ? NOBODY : _user), 0); }
    // Going back to root works because seteuid changed only the effective id, and the real one
    // still permits the return.
    ~AsAnotherUser() { EXPECT_EQ(seteuid(_user), 0); }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

private:
    // Initialized before the constructor's body runs, so it holds the id from before the switch.
    uid_t _user = geteuid();
};

// Values picked at the edges of what a field can hold, and different from the defaults, so that a
// field which is silently skipped shows up as a difference.
Diary SampleDiary() {
    Diary diary;
    diary.number = -7;
    // An empty text, a plain word, and a longer text with letters outside ASCII, which takes more
    // bytes than it has characters.
    diary.notes = {"", "none", "Una nota más larga que veintitrés letras"};
    // A third has no exact form in binary or decimal, so writing it with too few digits would
    // change it. The second day is left at its defaults.
    diary.days = {{Weather::FOUL, 1.0f / 3}, {}};
    diary.ticks = {true, false};
    return diary;
}

// Both records are handed over as pointers to Page, so the bytes must themselves say that "diary"
// is a Diary. The tests call this repeatedly and count on getting the same bytes each time.
Bytes SampleBytes() {
    return RecordSerializer::Serialize<Page>(
        {{"diary", std::make_shared<Diary>(SampleDiary())}, {"page", std::make_shared<Page>()}});
}

// Appends the CRC-32 of the body, highest byte first: a checksum of 0x12345678 adds 12 34 56 78.
// This lets a test hand over spoilt content that still passes the checksum.
Bytes WithChecksum(Bytes body) {
    const auto checksum = crc32_z(0, body.data(), body.size());
    for (const int shift : {24, 16, 8, 0}) body.push_back(static_cast<std::uint8_t>(checksum >> shift));
    return body;
}

/// Fails every `operation` with `error`, as a disk in trouble would.
Files::Fault Failing(Files::Operation operation, std::error_code error) {
    // An empty error code means that the operation goes ahead as usual. The path is not looked at,
    // so the operation fails for files and folders alike until the fault is cleared.
    return [=](Files::Operation asked, const Files::Path&) { return asked == operation ? error : std::error_code{}; };
}

// A std::errc does not convert to a std::error_code by itself, so this overload spares the callers
// the conversion.
Files::Fault Failing(Files::Operation operation, std::errc error) {
    return Failing(operation, std::make_error_code(error));
}

/// Runs `act` in a process of its own, which ends with its exit status.
pid_t Apart(const std::function<int()>& act) {
    const pid_t child = fork();
    // The child must leave by _exit: returning would let it run the rest of the tests as a second
    // copy, and exit() would flush buffers and run exit handlers inherited from the parent.
    if (child == 0) _exit(act());
    return child;
}

// Waits until the child has ended and reaps it. A child killed by a signal gives -1, which no exit
// status can be, so it is not mistaken for a result.
int ExitStatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Holds the folder from another process, from its start until it is killed, as the system would end it, and saves a
/// file in it when asked, as a launch that plays on does. The fault, if any, is that process's disk from its start.
class HoldingApart {
public:
    // The pipes are made before the fork so that both processes share them. The constructor
    // returns only once the child has reported that it holds the folder, so a test can go straight
    // on to compete for it.
    explicit HoldingApart(const Files::Path& folder, Files::Fault fault = {}) {
        int taken[2];
        EXPECT_EQ(pipe(taken), 0);
        EXPECT_EQ(pipe(_asking), 0);
        EXPECT_EQ(pipe(_answers), 0);
        _process = Apart([&] {
            // Set in the child alone: after the fork each process has its own memory, so file
            // operations of the test itself are untouched by this fault.
            Files::SetFault(fault);
            const Files::FolderLock lock(folder);
            // Sent only after the lock was taken. If taking it throws, no mark is sent and the
            // constructor reports that the folder was never taken.
            if (write(taken[1], "!", 1) != 1) return 1;
            // Each byte received is one request to save. The child inherited a write end of this
            // pipe too, so closing the parent's end would not end the loop; the kill in the
            // destructor does.
            for (std::uint8_t byte = 0; read(_asking[0], &byte, 1) == 1;) {
                std::string answer;
                try {
                    Files::WriteAllBytes(folder / "save", Bytes{byte});
                } catch (const FileError& failure) {
                    // The reason travels back as text, because an exception cannot cross from one
                    // process to another. The child goes on after a failed save, so a test can ask
                    // it again.
                    answer = failure.what();
                }
                answer += '\n';
                if (write(_answers[1], answer.data(), answer.size()) != std::ssize(answer)) return 1;
            }
            return 0;
        });
        // The parent gives up its own write end so that the read below returns 0 if the child dies
        // before sending its mark. With this end still open, the read would wait forever.
        close(taken[1]);
        char mark = 0;
        EXPECT_EQ(read(taken[0], &mark, 1), 1) << "the folder was never taken";
        close(taken[0]);
    }
    ~HoldingApart() {
        // SIGKILL cannot be caught, so no destructor runs in the child and its FolderLock never
        // gets to let go by itself. It is left to the system to release what the process held.
        kill(_process, SIGKILL);
        // Waiting matters beyond reaping: once it returns the process is gone, so the next step of
        // a test finds the folder free.
        ExitStatusOf(_process);
        for (const int end : {_asking[0], _asking[1], _answers[0], _answers[1]}) close(end);
    }
    // A copy would kill the same process and close the same pipe ends a second time.
    HoldingApart(const HoldingApart&) = delete;
    HoldingApart& operator=(const HoldingApart&) = delete;

    /// Has the process save the byte as its "save": gives why the save failed, or nothing.
    std::string Save(std::uint8_t byte) {
        // One byte is one request, and the call then blocks until the answer's line is complete.
        // When Save returns, the file has therefore been written or refused.
        EXPECT_EQ(write(_asking[1], &byte, 1), 1);
        std::string answer;
        // A newline ends the answer, so a save that worked sends the newline alone and gives an
        // empty text. Reading letter by letter takes nothing beyond that line.
        for (char letter = 0; read(_answers[0], &letter, 1) == 1 && letter != '\n';) answer += letter;
        return answer;
    }

private:
    pid_t _process;
    // In both pairs, index 0 is the end to read from and index 1 the end to write to. Requests go
    // to the child through _asking, and reasons come back through _answers.
    int _asking[2] = {-1, -1};
    int _answers[2] = {-1, -1};
};

// Only DamagedDataError counts as a refusal. Any other exception passes through and fails the
// calling test, which is how the random changes below reveal an unexpected error.
bool IsRefused(std::span<const std::uint8_t> bytes) {
    try {
        RecordSerializer::Deserialize<Page>(bytes);
        return false;
    } catch (const DamagedDataError&) {
        return true;
    }
}

TEST_F(StorageTest, RecordsComeBackWithTheirTypesAndFields) {
    const auto records = RecordSerializer::Deserialize<Page>(SampleBytes());
    const auto diary = std::dynamic_pointer_cast<Diary>(records.at("diary"));
    ASSERT_TRUE(diary);
    EXPECT_EQ(diary->number, -7);
    EXPECT_EQ(diary->notes, SampleDiary().notes);
    EXPECT_EQ(diary->days, SampleDiary().days);
    EXPECT_EQ(diary->ticks, SampleDiary().ticks);
    // The cast has to fail here: a plain page must not come back as the derived type.
    EXPECT_FALSE(std::dynamic_pointer_cast<Diary>(records.at("page")));
    // No bytes at all mean no records and are not damage. The next test depends on this rule.
    EXPECT_TRUE(RecordSerializer::Deserialize<Page>({}).empty());
}

TEST_F(StorageTest, EveryTruncationAndChangedByteIsRefused) {
    const Bytes whole = SampleBytes();
    // Starts at 1 because a truncation to zero bytes is a valid, empty set of records, as the test
    // above expects.
    for (std::size_t i = 1; i < whole.size(); ++i) {
        EXPECT_TRUE(IsRefused(std::span(whole).first(i))) << i;
        Bytes changed = whole;
        // A single flipped bit is the smallest change there can be. In the body it disagrees with
        // the checksum, and in the last four bytes the checksum disagrees with the body.
        changed[i] ^= 1;
        EXPECT_TRUE(IsRefused(changed)) << i;
    }
}

TEST_F(StorageTest, HostileBytesWithAGoodChecksumLoadOrAreRefused) {
    // A million levels must end in a refusal, and not in a descent that runs until the stack is
    // used up.
    EXPECT_TRUE(IsRefused(WithChecksum(Bytes(1'000'000, 0x81)))) << "lists within lists";
    // The four 0xff bytes claim 4,294,967,295 elements, with none behind them. The claim must be
    // refused without first setting aside memory for it.
    EXPECT_TRUE(IsRefused(WithChecksum({0x9a, 0xff, 0xff, 0xff, 0xff}))) << "a list of four billion";
    EXPECT_TRUE(IsRefused(WithChecksum({0x7a, 0xff, 0xff, 0xff, 0xff}))) << "a text of four billion";
    // These decode well and fail only on the type: Day is registered but is no Page, and "Nobody"
    // is no kind of record at all.
    for (const char* yaml : {"a: { type: StorageSamples.Day }", "a: { type: AudioSource }", "a: { type: Nobody }"}) {
        EXPECT_TRUE(IsRefused(NodeBytes::Encode(Node::Parse(yaml, "save")))) << yaml;
    }

    Bytes body = SampleBytes();
    // Drops the four checksum bytes so that a fitting checksum can be added after each change.
    // With the old one, the changes would be refused there and hardly reach the reading of the
    // records.
    body.resize(body.size() - 4);
    for (int i = 0; i < 10'000; ++i) {
        Bytes changed = body;
        changed[Random::Range(0, static_cast<int>(body.size()))] = static_cast<std::uint8_t>(Random::Range(0, 256));
        // Either answer is fine here, since a changed byte may still make valid records. What
        // fails the test is an exception other than the refusal that IsRefused catches.
        ASSERT_NO_THROW(IsRefused(WithChecksum(changed)));
    }
}

TEST_F(StorageTest, ALaterVersionsRecordsAreReadAsFarAsThisVersionKnowsThem) {
    using enum RecordSerializer::Reading;
    // Working on the decoded tree lets the test merge in what a later version might have written,
    // without building bytes by hand.
    const Node written = NodeBytes::Decode(SampleBytes());
    // Three depths of novelty: a field of a record, a field of a value inside a list, and a whole
    // record of an unknown type.
    const char* unknowns[] = {"diary: { fields: { ink: blue } }",
                              "diary: { fields: { days: [{ weather: FOUL, miles: 4, wind: 9 }] } }",
                              "almanac: { type: StorageSamples.Almanac, fields: { year: 1 } }"};
    for (const char* unknown : unknowns) {
        const Node later = written.MergedWith(Node::Parse(unknown, "later"));
        EXPECT_THROW(RecordSerializer::DeserializeTree<Page>(later, STRICT), DamagedDataError) << unknown;
        const auto records = RecordSerializer::DeserializeTree<Page>(later, SKIPPING_UNKNOWN);
        // The keys must be exactly these two, so the almanac is dropped as a whole while the
        // records next to it still load.
        EXPECT_THAT(records, testing::ElementsAre(testing::Key("diary"), testing::Key("page"))) << unknown;
        const auto diary = std::dynamic_pointer_cast<Diary>(records.at("diary"));
        ASSERT_TRUE(diary) << unknown;
        EXPECT_EQ(diary->number, -7) << unknown;
        EXPECT_EQ(diary->days.front().weather, Weather::FOUL) << unknown;
    }
    // What does not fit a field that this version knows is damage, whoever wrote it.
    for (const char* misfit : {"diary: { fields: { number: seven } }",
                               "diary: { fields: { days: [{ weather: FOUL, miles: far, wind: 9 }] } }"}) {
        const Node later = written.MergedWith(Node::Parse(misfit, "later"));
        // The second misfit carries the unknown "wind" as well as a wrong "miles": skipping the
        // one must not excuse the other.
        EXPECT_THROW(RecordSerializer::DeserializeTree<Page>(later, SKIPPING_UNKNOWN), DamagedDataError) << misfit;
    }
}

TEST_F(StorageTest, AFailedWriteOrMoveLeavesTheOldFileWhole) {
    const Files::Path save = Files::DataFolder() / "save";
    const Files::Path backup = Files::DataFolder() / "backup";
    // The backup exists but is empty. That is enough for the move and the copy below to be
    // refused, as a taken name counts whatever the file holds.
    Files::WriteAllBytes(backup, Bytes{});
    Files::WriteAllBytes(save, Bytes{1, 2, 3});

    Files::SetFault(Failing(Files::Operation::WRITE, std::errc::no_space_on_device));
    EXPECT_THROW(Files::WriteAllBytes(save, Bytes{4}), FileError);
    // Cleared so that the next two refusals come from the existing backup and not from the
    // simulated full disk.
    Files::SetFault({});
    EXPECT_THROW(Files::Move(save, backup), FileError);
    EXPECT_THROW(Files::Copy(save, backup), FileError);

    // The name "backup" is taken, so UnusedPath gives "backup_2", and the move that was refused
    // above now goes through.
    Files::Move(save, Files::UnusedPath(backup));
    EXPECT_EQ(Files::ReadAllBytes(backup), Bytes{});
    EXPECT_EQ(Files::ReadAllBytes(backup.string() + "_2"), (Bytes{1, 2, 3}));
    // A missing file is an error when read, unlike an empty one, which gives no bytes.
    EXPECT_THROW(Files::ReadAllBytes(save), FileError);
}

TEST_F(StorageTest, AFaultAtEachOperationFailsItAsTheSystemWould) {
    using enum Files::Operation;
    using enum std::errc;
    const Files::Path file = DataFolder() / "file";
    const Bytes old{1, 2, 3};
    Files::WriteAllBytes(file, old);
    const auto look = [&] { Files::Exists(file); };
    // The reader ignores the bytes and gives 0, so whatever is thrown comes from reaching the file
    // and not from its content.
    const auto read = [&] { NodeBytes::ReadFile(file, [](std::span<const std::uint8_t>) { return 0; }); };
    const auto write = [&] { Files::WriteAllBytes(file, Bytes{4}); };
    // The folder does not exist yet, which makes this the write that has to ask for MAKE_FOLDER.
    const auto writeInANewFolder = [&] { Files::WriteAllBytes(DataFolder() / "new" / "file", Bytes{4}); };
    const auto move = [&] { Files::Move(file, DataFolder() / "moved"); };
    struct Case {
        Files::Operation operation;
        std::errc error;
        std::function<void()> act;
        /// Whether the failure says that the file itself is no good, rather than that the system refused.
        bool isDamage = false;
    };
    // Pairs an operation and its error with an act that goes through that operation. A failed look
    // has to throw as well, since answering that the file is not there would be a wrong answer.
    // Too many links on opening is the one case here that condemns the file itself.
    const Case cases[] = {{STAT, permission_denied, look},
                          {STAT, io_error, read},
                          {OPEN, too_many_files_open, read},
                          {OPEN, too_many_symbolic_link_levels, read, true},
                          {READ, io_error, read},
                          {READ, not_enough_memory, read},
                          {REMOVE, permission_denied, write},
                          {OPEN, no_space_on_device, write},
                          {WRITE, no_space_on_device, write},
                          {SYNC, io_error, write},
                          {CLOSE, io_error, write},
                          {RENAME, io_error, write},
                          {MAKE_FOLDER, read_only_file_system, writeInANewFolder},
                          {RENAME, permission_denied, move}};
    for (const Case& fault : cases) {
        const std::string reason = std::make_error_code(fault.error).message();
        SCOPED_TRACE(fmt::format("{} {}", EnumName(fault.operation), reason));
        Files::SetFault(Failing(fault.operation, fault.error));
        if (fault.isDamage) {
            EXPECT_THAT(fault.act, testing::ThrowsMessage<DamagedDataError>(HasSubstr(reason)));
        } else {
            // The message must carry the system's own words for the error, so that the reason
            // reaches whoever reads it.
            EXPECT_THAT(fault.act, testing::ThrowsMessage<FileError>(HasSubstr(reason)));
        }
        Files::SetFault({});
        EXPECT_EQ(Files::ReadAllBytes(file), old);
        // Exactly one entry means that the failed act left neither a half-written file nor a new
        // folder behind. It also gives the next case the same start.
        EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 1);
    }
    // Memory that runs out is the system's too, even while the bytes are read into records.
    EXPECT_THROW(NodeBytes::ReadFile(file, [](std::span<const std::uint8_t>) -> int { throw std::bad_alloc(); }),
                 FileError);
}

TEST_F(StorageTest, AFolderThatAppearsBetweenTheLookAndTheMakingTakesTheSave) {
    const Files::Path folder = DataFolder() / "new";
    const Files::Path save = folder / "save";
    // Something that takes the folder's name first. Only a folder can then be used for the save; a
    // file in its place has to make the save fail.
    struct Comer {
        const char* name;
        std::function<void()> make;
        bool isFolder;
    };
    const Comer comers[] = {{"a folder", [&] { fs::create_directory(folder); }, true},
                            {"a file", [&] { std::ofstream(folder) << "not a folder"; }, false}};
    for (const Comer& comer : comers) {
        SCOPED_TRACE(comer.name);
        // Something else makes it after the game found it missing, just before the game makes it.
        Files::SetFault([&](Files::Operation operation, const Files::Path& path) {
            // The callback does the rival's work itself and returns no error, so the real attempt
            // to make the folder follows and meets the name already taken.
            if (operation == Files::Operation::MAKE_FOLDER && path == folder) comer.make();
            return std::error_code{};
        });
        const auto write = [&] { Files::WriteAllBytes(save, Bytes{1, 2, 3}); };
        if (comer.isFolder) {
            EXPECT_NO_THROW(write());
            Files::SetFault({});
            EXPECT_EQ(Files::ReadAllBytes(save), (Bytes{1, 2, 3}));
        } else {
            EXPECT_THAT(write, testing::ThrowsMessage<FileError>(HasSubstr("File exists")));
            Files::SetFault({});
        }
        // Frees the name for the next comer, whether a folder or a file holds it now.
        fs::remove_all(folder);
    }
}

TEST_F(StorageTest, AFolderIsHeldByOneLaunchAtATimeAndLetGoHoweverItEnds) {
    const Files::Path folder = DataFolder() / "shared";
    // Exit statuses of the child. One that is killed gives -1 from ExitStatusOf and so matches
    // neither.
    constexpr int TAKEN = 0, HELD = 1;
    // Tries the lock in a process of its own, as a second launch would. If it gets the folder, the
    // lock ends with the child, so asking does not change who holds it afterwards.
    const auto launchApart = [&] {
        return ExitStatusOf(Apart([&] {
            try {
                const Files::FolderLock lock(folder);
                return TAKEN;
            } catch (const Files::FolderInUseError&) {
                return HELD;
            }
        }));
    };
    {
        const HoldingApart first(folder);
        EXPECT_EQ(launchApart(), HELD);
        EXPECT_THAT([&] { Files::FolderLock{folder}; },
                    testing::ThrowsMessage<Files::FolderInUseError>(HasSubstr(folder.string())));
    }  // killed, as the system would end it
    // The holder was killed without any cleanup, yet the folder must be free at once, with no
    // stale mark to keep the next launch out.
    EXPECT_EQ(launchApart(), TAKEN);
    EXPECT_NO_THROW(Files::FolderLock{folder});
    // A relaunch in this process, and one in a process forked from it, go on with the lock of their launch.
    Relaunch();
    EXPECT_EQ(ExitStatusOf(Apart([&] {
                  Relaunch();
                  return TAKEN;
              })),
              TAKEN);
}

TEST_F(StorageTest, AnInterruptedLockIsTriedAgainAndKeepsTheSecondLaunchOut) {
    const Files::Path folder = DataFolder() / "shared";
    for (const int interruptions : {1, 2}) {
        SCOPED_TRACE(fmt::format("{} interrupted", interruptions));
        // A signal that reaches the first launch while it takes the lock, once and then again.
        const HoldingApart first(folder,
                                 [interruptions, asked = 0](Files::Operation operation, const Files::Path&) mutable {
                                     // Counts the lock attempts in the first launch's own copy of
                                     // the fault. With two interruptions, attempts one and two
                                     // fail and the third goes through.
                                     return operation == Files::Operation::LOCK && ++asked <= interruptions
                                                ? std::make_error_code(std::errc::interrupted)
                                                : std::error_code{};
                                 });
        // This child is forked from the test, where no fault is set, so it meets the lock
        // directly. An exit status of 1 says that it was kept out.
        EXPECT_EQ(ExitStatusOf(Apart([&] {
                      try {
                          const Files::FolderLock lock(folder);
                          return 0;
                      } catch (const Files::FolderInUseError&) {
                          return 1;
                      }
                  })),
                  1)
            << "the second launch played beside the first";
    }
}

/// What a `HoldingApart` saved last in the folder, or nothing.
Bytes SavedIn(const Files::Path& folder) {
    return fs::exists(folder / "save") ? Files::ReadAllBytes(folder / "save") : Bytes{};
}

TEST_F(StorageTest, AFolderMovedAwayWhileALaunchPlaysIsTakenAgainAtItsNameBeforeTheNextSave) {
    const Files::Path folder = DataFolder() / "shared";
    const Files::Path away = DataFolder() / "away";
    // Tells whether another process finds the folder at this name held. It asks by name, so after
    // a move it tells about the folder now standing there and not about the one moved away.
    const auto isKeptOut = [&] {
        return ExitStatusOf(Apart([&] {
                   try {
                       const Files::FolderLock lock(folder);
                       return 0;
                   } catch (const Files::FolderInUseError&) {
                       return 1;
                   }
               })) == 1;
    };
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // Each act leaves the first launch holding a folder that is no longer the one at the name: it
    // is elsewhere, gone, or replaced by an empty one.
    const Case cases[] = {{"moved away", [&] { fs::rename(folder, away); }},
                          {"removed", [&] { fs::remove_all(folder); }},
                          {"moved away and made again", [&] {
                               fs::rename(folder, away);
                               fs::create_directory(folder);
                           }}};
    for (const Case& move : cases) {
        SCOPED_TRACE(move.name);
        {
            HoldingApart first(folder);
            EXPECT_EQ(first.Save(1), "");
            move.act();
            EXPECT_EQ(first.Save(2), "");
            // The second save lands at the name again, and the lock must have moved along with it,
            // which the next check proves from another process.
            EXPECT_EQ(SavedIn(folder), Bytes{2});
            EXPECT_TRUE(isKeptOut()) << "a second launch took the folder that the first saves in";
            // In the case "removed" there is nothing to look at here. In the others, the folder
            // moved away must still hold the first save, untouched.
            if (fs::exists(away)) {
                EXPECT_EQ(SavedIn(away), Bytes{1});
            }
        }
        fs::remove_all(folder);
        fs::remove_all(away);
    }

    // A second launch that took the folder made again before the first saved: the first saves nothing there, and
    // says why, until the second has ended.
    HoldingApart first(folder);
    EXPECT_EQ(first.Save(1), "");
    fs::rename(folder, away);
    fs::create_directory(folder);
    {
        const HoldingApart second(folder);
        EXPECT_THAT(first.Save(2), HasSubstr("another launch of the game now plays with the saves"));
        // A refused save must leave no file in the rival's folder. The earlier save is still whole
        // in the folder that was moved away.
        EXPECT_EQ(SavedIn(folder), Bytes{});
        EXPECT_EQ(SavedIn(away), Bytes{1});
    }
    // The second launch was killed at the end of its block, and it left the folder empty. So the
    // first may take it at its name and save there again.
    EXPECT_EQ(first.Save(3), "");
    EXPECT_EQ(SavedIn(folder), Bytes{3});
    EXPECT_TRUE(isKeptOut());
}

TEST_F(StorageTest, TheFolderMadeAgainAtTheNameIsNotTakenWhileItHoldsSavesTheLaunchNeverRead) {
    const Files::Path folder = DataFolder() / "shared";
    const Files::Path away = DataFolder() / "away";
    struct Case {
        const char* name;
        std::function<void()> fill;
    };
    const Case cases[] = {{"by a second launch that has ended",
                           [&] {
                               // The process is killed when this function returns. Its lock is
                               // gone by the time the first launch saves, and only the file it
                               // wrote is left to speak for it.
                               HoldingApart second(folder);  // which plays, saves and ends
                               EXPECT_EQ(second.Save(7), "");
                           }},
                          {"by the player, from a copy", [&] { Files::WriteAllBytes(folder / "save", Bytes{7}); }}};
    for (const Case& made : cases) {
        SCOPED_TRACE(made.name);
        {
            HoldingApart first(folder);
            EXPECT_EQ(first.Save(1), "");
            fs::rename(folder, away);
            fs::create_directory(folder);
            made.fill();
            // Nobody holds the folder now, so the lock alone would let the first launch in. The
            // files inside are what has to stop it.
            EXPECT_THAT(first.Save(3), HasSubstr("holds files that this launch did not read"));
            EXPECT_EQ(SavedIn(folder), Bytes{7}) << "the first launch wrote over saves that it never read";
            EXPECT_EQ(SavedIn(away), Bytes{1});
        }
        fs::remove_all(folder);
        fs::remove_all(away);
    }
}

TEST_F(StorageTest, ASaveGoesIntoTheFolderItsLaunchHoldsThoughTheFolderIsMovedAsItIsWritten) {
    const Files::Path folder = DataFolder() / "shared";
    const Files::Path away = DataFolder() / "away";
    // Moved away and made again after the first launch looked at it, just before the save is given its name.
    HoldingApart first(folder, [&, hasMoved = false](Files::Operation operation, const Files::Path& path) mutable {
        // std::exchange gives the old value, so the folder is moved at the first matching rename
        // and at no later one. It comes last in the condition so that the flag is spent only when
        // the rename is the one wanted.
        if (operation == Files::Operation::RENAME && path.parent_path() == folder && !std::exchange(hasMoved, true)) {
            fs::rename(folder, away);
            fs::create_directory(folder);
        }
        return std::error_code{};
    });
    EXPECT_EQ(first.Save(1), "");
    // The save counts as done, because it went into the folder that the launch holds, wherever
    // that is now. Had the rename gone by the name, the byte would stand in the new folder.
    EXPECT_EQ(SavedIn(away), Bytes{1});
    EXPECT_EQ(SavedIn(folder), Bytes{}) << "the first launch saved in a folder that it does not hold";
    {
        HoldingApart second(folder);  // a launch may take the folder now at the name, which nobody holds
        EXPECT_EQ(second.Save(2), "");
        // The first launch now finds its name held by another and must refuse, even though it
        // still holds the folder that was moved away.
        EXPECT_THAT(first.Save(3), HasSubstr("another launch of the game now plays with the saves"));
        EXPECT_EQ(SavedIn(folder), Bytes{2});
    }
}

TEST_F(StorageTest, EachFolderTheGameMakesIsSyncedIntoItsOwnBeforeAnythingIsSavedInIt) {
    const Files::Path made = DataFolder() / "made";
    const Files::Path deeper = made / "deeper";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::vector<Files::Path> folders;
    };
    const Case cases[] = {{"by a save", [&] { Files::WriteAllBytes(deeper / "save", Bytes{1}); }, {made, deeper}},
                          {"by the lock", [&] { Files::FolderLock{deeper}; }, {made, deeper}}};
    for (const Case& making : cases) {
        SCOPED_TRACE(making.name);
        // Whether each folder made has been synced into the one that holds it, when each rename is made.
        std::map<Files::Path, bool> synced;
        std::vector<std::string> unsyncedAtARename;
        Files::SetFault([&](Files::Operation operation, const Files::Path& path) {
            if (operation == Files::Operation::MAKE_FOLDER) synced[path] = false;
            if (operation == Files::Operation::SYNC) {
                // Syncing a folder makes the entries in it last, so it settles the folders
                // directly inside: a sync of the data folder settles "made", and a sync of "made"
                // settles "deeper". Folders already settled stay so.
                for (auto& [folder, isSynced] : synced) isSynced = isSynced || folder.parent_path() == path;
            }
            if (operation == Files::Operation::RENAME) {
                for (const auto& [folder, isSynced] : synced) {
                    if (!isSynced) unsyncedAtARename.push_back(folder.string());
                }
            }
            return std::error_code{};
        });
        making.make();
        // Taking the lock need not rename anything, so this save makes sure that in both cases
        // there is a rename at which the folders are checked.
        Files::WriteAllBytes(deeper / "save", Bytes{2});
        Files::SetFault({});
        // The map is ordered by path, so "made" comes before "made/deeper".
        EXPECT_THAT(synced, testing::ElementsAre(testing::Pair(made, true), testing::Pair(deeper, true)));
        EXPECT_THAT(unsyncedAtARename, testing::IsEmpty());
        fs::remove_all(made);
    }

    // A sync that fails fails the save; the next save syncs again before it writes, and then the folder lasts.
    int syncsOfTheDataFolder = 0;
    bool isFailing = true;
    Files::SetFault([&](Files::Operation operation, const Files::Path& path) {
        // Only syncs of the data folder count, the one that makes "made" last. Syncs of "made"
        // itself follow a save's rename and pass through unharmed.
        if (operation != Files::Operation::SYNC || path != DataFolder()) return std::error_code{};
        ++syncsOfTheDataFolder;
        return isFailing ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });
    EXPECT_THAT([&] { Files::WriteAllBytes(made / "save", Bytes{1}); },
                testing::ThrowsMessage<FileError>(HasSubstr("Input/output error")));
    // The folder exists by now, left by the first attempt, but finding it there is not enough: its
    // sync failed, so the save has to try that again and fail again.
    EXPECT_THAT([&] { Files::WriteAllBytes(made / "save", Bytes{1}); },
                testing::ThrowsMessage<FileError>(HasSubstr("Input/output error")));
    isFailing = false;
    Files::WriteAllBytes(made / "save", Bytes{2});
    Files::WriteAllBytes(made / "save", Bytes{3});
    Files::SetFault({});
    // Two failed syncs and one that worked make 3. The last save adds none, because the folder is
    // known to last by then.
    EXPECT_EQ(syncsOfTheDataFolder, 3);
    EXPECT_EQ(Files::ReadAllBytes(made / "save"), Bytes{3});
}

TEST_F(StorageTest, TwoWritersOfOneFileNeverTearIt) {
    const Files::Path path = DataFolder() / "save";
    // The versions differ in letter and in length, so a mixture, a cut file or a leftover tail
    // equals neither of them.
    const Bytes versions[] = {Bytes(30'000, 'a'), Bytes(20'000, 'b')};
    Files::WriteAllBytes(path, versions[0]);
    std::vector<pid_t> writers;
    for (const Bytes& bytes : versions) {
        writers.push_back(Apart([&] {
            for (;;) {
                try {
                    Files::WriteAllBytes(path, bytes);
                } catch (const FileError&) {  // as a disk that fails now and then; the test counts what is read
                }
            }
            return 0;
        }));
    }
    int reads = 0, torn = 0;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         std::chrono::steady_clock::now() < end; ++reads) {
        // Not wrapped in a try, because the name must lead to a readable file at every moment. A
        // gap between removing the old file and placing the new one would throw here and fail the
        // test.
        const Bytes bytes = Files::ReadAllBytes(path);
        if (bytes != versions[0] && bytes != versions[1]) ++torn;
    }
    for (const pid_t writer : writers) {
        kill(writer, SIGKILL);
        ExitStatusOf(writer);
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
}

TEST_F(StorageTest, AFileThatAppearsBeforeAMoveOrCopyReachesItIsNeverReplaced) {
    const Files::Path from = DataFolder() / "file";
    const Files::Path to = DataFolder() / "file_bak";
    const Bytes mine{1, 2, 3};
    const Bytes theirs{9};
    for (const auto& [name, act] : {std::pair{"move", &Files::Move}, std::pair{"copy", &Files::Copy}}) {
        SCOPED_TRACE(name);
        Files::WriteAllBytes(from, mine);
        // Another launch saves there after this one looked.
        Files::SetFault([&](Files::Operation operation, const Files::Path&) {
            // Made at the last moment, when any earlier look has found the name free. A check
            // beforehand therefore cannot save the file, and the rename itself must refuse to
            // replace. The test for existence keeps it to one file.
            if (operation == Files::Operation::RENAME && !fs::exists(to)) {
                std::ofstream(to, std::ios::binary).write(reinterpret_cast<const char*>(theirs.data()), 1);
            }
            return std::error_code{};
        });
        EXPECT_THAT([&] { act(from, to); }, testing::ThrowsMessage<FileError>(HasSubstr("File exists")));
        Files::SetFault({});
        EXPECT_EQ(Files::ReadAllBytes(to), theirs);
        EXPECT_EQ(Files::ReadAllBytes(from), mine);
        // The two are the source and the rival's file, so the refused copy has left no temporary
        // file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 2);
        fs::remove(to);
    }
}

TEST_F(StorageTest, EachRenameIsDoneOnlyOnceItsFolderIsSynced) {
    const Files::Path file = DataFolder() / "file";
    Files::WriteAllBytes(file, Bytes{1});
    std::vector<std::string> asked;
    Files::SetFault([&](Files::Operation operation, const Files::Path& path) {
        asked.push_back(fmt::format("{} {}", EnumName(operation), path == DataFolder() ? "folder" : "file"));
        return std::error_code{};
    });
    Files::WriteAllBytes(file, Bytes{2});
    Files::Move(file, DataFolder() / "moved");
    Files::Copy(DataFolder() / "moved", file);
    Files::SetFault({});
    int renames = 0;
    for (auto operation = asked.begin(); operation != asked.end(); ++operation) {
        if (operation->starts_with("RENAME")) {
            ++renames;
            // The sync has to come directly after the rename, and a rename as the last operation
            // fails too. The end is tested before the next element is read.
            EXPECT_TRUE(std::next(operation) != asked.end() && *std::next(operation) == "SYNC folder")
                << fmt::format("{}", fmt::join(asked, ", "));
        }
    }
    // One rename each for the write, the move and the copy. The count also keeps the loop from
    // passing because it saw no rename at all.
    EXPECT_EQ(renames, 3);

    using enum Files::Operation;
    const auto failingTheFolder = [&](Files::Operation failed) {
        // Names this explicitly because DataFolder() belongs to the test. The failure is limited
        // to the data folder, so syncing the file itself still works and only the step after the
        // rename fails.
        return [=, this](Files::Operation operation, const Files::Path& path) {
            return operation == failed && path == DataFolder() ? std::make_error_code(std::errc::io_error)
                                                               : std::error_code{};
        };
    };
    // The acts run one after another on the same files, and "moved" exists already. UnusedPath
    // keeps a taken name from failing them with a different error than the one expected.
    const std::pair<const char*, std::function<void()>> acts[] = {
        {"write", [&] { Files::WriteAllBytes(file, Bytes{3}); }},
        {"move", [&] { Files::Move(file, Files::UnusedPath(DataFolder() / "moved")); }},
        {"copy", [&] { Files::Copy(DataFolder() / "moved", Files::UnusedPath(file)); }}};
    for (const auto& [name, act] : acts) {
        Files::SetFault(failingTheFolder(SYNC));
        EXPECT_THAT(act, testing::ThrowsMessage<FileError>(HasSubstr("Input/output error"))) << name;
    }
    Files::SetFault({});
}

TEST_F(StorageTest, AReadThatComesBackShortIsTheSystemsRefusalAndNoDamage) {
    const Files::Path path = DataFolder() / "file";
    Files::WriteAllBytes(path, SampleBytes());
    // A short read comes with no error from the system, so Files has a code of its own for it,
    // which the fault returns in place of a system error.
    Files::SetFault(Failing(Files::Operation::READ, Files::ShortRead()));
    const auto expected =
        fmt::format("Could not read {}: it gave 0 of its {} bytes", path.string(), SampleBytes().size());
    try {
        Files::ReadAllBytes(path);
        ADD_FAILURE() << "the short read was taken as whole";
    } catch (const Files::UnusableFileError& unusable) {
        ADD_FAILURE() << "taken as a file that cannot be used: " << unusable.what();
    } catch (const FileError& refusal) {
        EXPECT_EQ(refusal.what(), expected);
    }
    EXPECT_THAT([&] { NodeBytes::ReadFile(path, RecordSerializer::Deserialize<Page>); }, testing::Throws<FileError>());
    Files::SetFault({});
    EXPECT_EQ(Files::ReadAllBytes(path), SampleBytes());
}

TEST_F(StorageTest, PreferencesOutlastARelaunchAndSurviveDamage) {
    Preferences::SetInt("streak", 3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "Bellota");
    // Nothing is flushed by hand, so the three values must reach the file through the settings'
    // own saving.
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("streak"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Bellota");

    Files::WriteAllBytes(DataFolder() / "Preferences.data", Bytes(40, 7));
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("streak"));
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 1);
    // Two lookups follow the relaunch, but the trouble is to be logged once for that launch and
    // not at each lookup.
    EXPECT_EQ(TakeLogged("could not be read"), 1);
}

TEST_F(StorageTest, OnlyAPlainFileOfAHonestSizeIsReadAndNothingKeepsTheReadWaiting) {
    const Files::Path path = DataFolder() / "file";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Is a directory", [&] { fs::create_directory(path); }},
        {"Too many levels of symbolic links", [&] { fs::create_symlink(path.filename(), path); }},
        {"No such file", [&] { fs::create_symlink("nowhere", path); }},
        {"it is not a plain file", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"it holds 107374182400 bytes",
         [&] {
             Files::WriteAllBytes(path, Bytes{1});
             fs::resize_file(path, std::uintmax_t{100} << 30);
         }},
        {"Permission denied", [&] {
             Files::WriteAllBytes(path, Bytes{1});
             fs::permissions(path, fs::perms::none);
         }}};
    for (const auto& [reason, make] : cases) {
        make();
        // True even for a link that leads nowhere or to itself: what counts is that the name is
        // taken, not that something can be read there.
        EXPECT_TRUE(Files::Exists(path)) << reason;
        {
            // Root could read a file without any permissions, so the case "Permission denied"
            // needs another user. The block ends before the removal, which is done as the first
            // user again.
            const AsAnotherUser other;
            EXPECT_THAT([&] { Files::ReadAllBytes(path); }, testing::ThrowsMessage<FileError>(HasSubstr(reason)));
        }
        fs::remove(path);
    }

    // The limit itself is still allowed: a file of exactly LARGEST_FILE bytes is read whole.
    Files::WriteAllBytes(path, Bytes(Files::LARGEST_FILE, 1));
    EXPECT_EQ(Files::ReadAllBytes(path).size(), Files::LARGEST_FILE);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndNeverWrittenOver) {
    const Files::Path path = DataFolder() / "Preferences.data";
    Preferences::SetInt("streak", 3);
    Relaunch();
    const Bytes good = Files::ReadAllBytes(path);

    for (const Damage& damage : DamagesOf(good)) {
        Damaged(path, damage);
        // Taken before the relaunch and without following links, so that what is set aside can be
        // compared with what stood here, even when it is a link or a pipe.
        const auto kind = fs::symlink_status(path).type();
        const std::uintmax_t size = SizeOf(path);
        // Reading a folder, a pipe or a huge file would throw, so for those only the kind and the
        // size are compared.
        const bool isReadable = kind == fs::file_type::regular && size <= Files::LARGEST_FILE;
        const Bytes bytes = isReadable ? Files::ReadAllBytes(path) : Bytes{};
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("streak", -1), -1) << damage.name;
        EXPECT_EQ(SettingsFile().GetFault(), StoredFile::Fault::DAMAGED) << damage.name;
        EXPECT_EQ(TakeLogged("could not be read"), 1) << damage.name;
        // The change needs a file to go into, so this is where settings written over the damaged
        // ones would show. The damaged file must first get out of the way under another name.
        Preferences::SetInt("streak", 4);
        Relaunch();

        EXPECT_EQ(Preferences::GetInt("streak"), 4) << damage.name;
        EXPECT_EQ(SettingsFile().GetState(), StoredFile::State::READ) << damage.name;
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(DataFolder())) {
            if (entry.path().filename().string().starts_with("Preferences.data_bak")) aside.push_back(entry.path());
        }
        // Exactly one, so the damage is neither lost nor set aside twice over the two relaunches.
        ASSERT_EQ(aside.size(), 1) << damage.name;
        EXPECT_EQ(fs::symlink_status(aside[0]).type(), kind) << damage.name;
        EXPECT_EQ(SizeOf(aside[0]), size) << damage.name;
        EXPECT_EQ(isReadable ? Files::ReadAllBytes(aside[0]) : Bytes{}, bytes) << damage.name;
        // Clears the way for the next round, which again expects one file. That round spoils the
        // settings written in this one, not the good file from the start.
        fs::remove(aside[0]);
    }
}

TEST_F(StorageTest, PreferencesTheSystemRefusedToReadAreLeftWholeAndReadAgainAtTheNextLaunch) {
    const Files::Path path = DataFolder() / "Preferences.data";
    Preferences::SetInt("streak", 3);
    Relaunch();
    const Bytes saved = Files::ReadAllBytes(path);
    using enum Files::Operation;
    const auto ioError = std::make_error_code(std::errc::io_error);
    const std::pair<Files::Operation, std::error_code> refusals[] = {
        {STAT, ioError}, {OPEN, ioError}, {READ, ioError}, {READ, Files::ShortRead()}};
    for (const auto& [operation, error] : refusals) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(operation), error.message()));
        // Forgets what is loaded before the fault is set, so that the next lookup has to read the
        // file and meets the refusal.
        Relaunch();
        Files::SetFault(Failing(operation, error));
        EXPECT_EQ(Preferences::GetInt("streak", -1), -1);
        EXPECT_EQ(SettingsFile().GetState(), StoredFile::State::REFUSED);
        EXPECT_EQ(TakeLogged("could not be read"), 1);
        Preferences::SetInt("streak", 4);
        Files::SetFault({});
        // The disk works again here, and still nothing may be written: this launch never saw the
        // stored settings, so saving its own would destroy them.
        Preferences::Flush();
        Relaunch();

        EXPECT_EQ(Files::ReadAllBytes(path), saved);
        EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 1);
        // The stored 3 is back, and the 4 set during the refused launch is given up. For damaged
        // settings it is the other way round, and the new value is kept.
        EXPECT_EQ(Preferences::GetInt("streak"), 3);
        EXPECT_EQ(SettingsFile().GetState(), StoredFile::State::READ);
    }
}

TEST_F(StorageTest, PreferencesThatCannotBeSetAsideAreLeftAsTheyAre) {
    const Files::Path path = DataFolder() / "Preferences.data";
    Files::WriteAllBytes(path, Bytes{1, 2, 3});
    // Without write permission on the folder, nothing in it can be renamed, though the file in it
    // can still be read and found damaged.
    fs::permissions(DataFolder(), fs::perms(0555));
    {
        const AsAnotherUser other;
        Relaunch();
        Preferences::SetInt("streak", 4);
        EXPECT_EQ(SettingsFile().GetState(), StoredFile::State::LEFT_IN_PLACE);
        Relaunch();
        EXPECT_FALSE(Preferences::HasKey("streak"));
    }
    // Given back before the end, since a folder that cannot be written to could not be emptied
    // either.
    fs::permissions(DataFolder(), fs::perms::owner_all);
    // Each launch, and the first one's save of the change, tried to keep them aside.
    EXPECT_EQ(TakeLogged("Could not keep " + path.string() + " aside"), 3);
    // Once for each of the two launches: the failed save tries again to keep the file aside, but
    // does not read it again.
    EXPECT_EQ(TakeLogged("could not be read"), 2);
    EXPECT_EQ(Files::ReadAllBytes(path), (Bytes{1, 2, 3}));
}

TEST_F(StorageTest, PreferencesLeftInPlaceAreKeptAsideAndWrittenOnceTheyCanBe) {
    const Files::Path path = DataFolder() / "Preferences.data";
    Files::WriteAllBytes(path, Bytes{1, 2, 3});
    Relaunch();
    // Only the rename is refused, so the file is read and found damaged but cannot be moved. The
    // change to "streak" stays in memory meanwhile.
    Files::SetFault(Failing(Files::Operation::RENAME, std::errc::permission_denied));
    Preferences::SetInt("streak", 4);
    EXPECT_EQ(SettingsFile().GetState(), StoredFile::State::LEFT_IN_PLACE);
    EXPECT_EQ(TakeLogged("Could not keep " + path.string() + " aside"), 1);
    EXPECT_EQ(TakeLogged("could not be read"), 1);
    Files::SetFault({});
    Preferences::Flush();  // as the options menu saves them
    EXPECT_EQ(SettingsFile().GetState(), StoredFile::State::SET_ASIDE);
    // The damaged bytes are whole under their new name, so the flush moved them before writing the
    // settings in their place.
    EXPECT_EQ(Files::ReadAllBytes(SettingsFile().Aside()), (Bytes{1, 2, 3}));

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("streak"), 4);
}

TEST_F(StorageTest, DamageFoundInAFileNamesTheFile) {
    const Files::Path path = DataFolder() / "Preferences.data";
    // Both are well encoded and wrong only in shape: a text where a map belongs, and a list where
    // a number belongs. The damage thus shows up past the decoding, where the file's name could
    // easily get lost.
    for (const char* stored : {"ints: many", "ints: { streak: [] }"}) {
        Files::WriteAllBytes(path, NodeBytes::Encode(Node::Parse(stored, "stored")));
        Relaunch();
        // The answer does not matter; the call makes the settings load, which logs the message.
        Preferences::HasKey("streak");
        EXPECT_EQ(TakeLogged(path.string() + " is damaged: expected"), 1) << stored;
    }
    // As the saves are read.
    Files::WriteAllBytes(path, NodeBytes::Encode(Node::Parse("a: { type: Nobody }", "stored")));
    // Deserialize gets only bytes and cannot know where they came from, so ReadFile has to put the
    // path into the message on the way out.
    EXPECT_THAT([&] { NodeBytes::ReadFile(path, RecordSerializer::Deserialize<Page>); },
                testing::ThrowsMessage<DamagedDataError>(testing::AllOf(
                    testing::StartsWith(path.string() + " is damaged: "), testing::Not(HasSubstr("(no file)")),
                    HasSubstr("\"Nobody\" is no kind of record"))));
}

TEST_F(StorageTest, DatesAndIdentifiersHaveTheirForms) {
    const DateTime moment{2027, 3, 8, 9, 5, 2};
    // Every part is padded to its width, so March gives 03 and 9 hours give 09. Names made this
    // way sort by time, and the letters of "_bak" pass through unchanged.
    EXPECT_EQ(moment.Format("_bakyyyyMMddHHmmss"), "_bak20270308090502");
    // Four M give the month's name where two give its number, so the longer run has to be
    // recognized before the shorter one.
    EXPECT_EQ(moment.Format("yyyyMMMMdd"), "2027March08");
    // Lower case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    EXPECT_THAT(NewIdentifier(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(NewIdentifier(), NewIdentifier());
}

TEST_F(StorageTest, OnlyWebAddressesAreOpened) {
    // Both links are asked for before the log is looked at, so the single refusal also shows that
    // the web address was not refused with it.
    OpenLink("file:///bin/sh");
    OpenLink("https://example.org");
    EXPECT_EQ(TakeLogged("Refused"), 1);
    EXPECT_EQ(TakeLogged("Opening https://example.org"), 1);
}

}  // namespace
