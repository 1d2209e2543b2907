#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <regex>

#include "common/ListExtensions.h"
#include "hud/pause/ModalPanel.h"
#include "platform/content/Call.h"
#include "platform/storage/Files.h"
#include "platform/storage/NodeBytes.h"
#include "platform/storage/RecordSerializer.h"
#include "platform/text/Strings.h"
#include "platform/text/Text.h"
#include "playtest/players/Sight.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/saving/DataSerializer.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/saving/SaveManager.h"
#include "run/startup/Launch.h"
#include "support/GameTest.h"
#include "support/MapRig.h"
#include "support/SaveNotices.h"

namespace {

namespace fs = std::filesystem;
using Nubbin::ClassSystem::Class;
using ToolBox::Serialization::DataSerializer;
using enum DataSerializer::SaveType;

/// The ways in which the system refuses an operation on a file.
constexpr std::errc REFUSALS[] = {std::errc::io_error, std::errc::no_space_on_device, std::errc::permission_denied};

/// Each way in which the operation is failed: as the system refuses it, and a read also by coming back short.
std::vector<std::error_code> FailuresOf(std::string_view operation) {
    std::vector<std::error_code> failures;
    for (const std::errc error : REFUSALS) failures.push_back(std::make_error_code(error));
    if (operation.starts_with("READ ")) failures.push_back(Files::ShortRead());
    return failures;
}

/// The game's files in the data folder: the run, the profile and the settings.
constexpr const char* RUN_FILE = "Save_0r.data";
constexpr const char* PROFILE_FILE = "Save_0.data";
constexpr const char* SETTINGS_FILE = "Preferences.data";
constexpr const char* GAME_FILES[] = {RUN_FILE, PROFILE_FILE, SETTINGS_FILE};

/// The ladder level of the run that is won.
constexpr int LEVEL = 5;

/// An orb that the run does not unlock, which the player unlocks and sees while the run file lies unread.
constexpr const char* GAINED_ORB = "sycamore";

/// What a scenario gives for its notice when the screen that should tell it never came.
constexpr const char* NO_SCREEN = "(the screen never came)";

/// What a clean launch finds once the menu stands: checksums of the two stores, the ladder level won, the orbs
/// unlocked and those still to show, and whether a run is there to go on with; or what went wrong, an exception or
/// error lines.
struct Reading {
    static void Describe(Fields<Reading>& fields) {
        fields.Add("profile", &Reading::profile)
            .Add("run", &Reading::run)
            .Add("level", &Reading::level)
            .Add("unlockedOrbs", &Reading::unlockedOrbs)
            .Add("queuedOrbs", &Reading::queuedOrbs)
            .Add("canBeContinued", &Reading::canBeContinued)
            .Add("failure", &Reading::failure);
    }

    std::string profile, run;
    int level = 0;
    std::vector<std::string> unlockedOrbs, queuedOrbs;
    bool canBeContinued = false;
    std::string failure;
};

void PrintTo(const Reading& reading, std::ostream* out) {
    *out << fmt::format("level {}, orbs [{}], to show [{}]{}", reading.level, fmt::join(reading.unlockedOrbs, ", "),
                        fmt::join(reading.queuedOrbs, ", "), reading.failure.empty() ? "" : ", " + reading.failure);
}

/// What one play of a scenario came to, in the process that played it.
struct Outcome {
    static void Describe(Fields<Outcome>& fields) {
        fields.Add("asked", &Outcome::asked)
            .Add("told", &Outcome::told)
            .Add("files", &Outcome::files)
            .Add("relaunch", &Outcome::relaunch)
            .Add("saved", &Outcome::saved);
    }

    /// Each operation that the disk was asked for, and the name of its file, in order.
    std::vector<std::string> asked;
    /// The notice of the next screen that has a panel.
    std::string told;
    /// Each file of the data folder and a checksum of its bytes, once the game has ended.
    std::map<std::string, std::string> files;
    Reading relaunch;
    /// Played without a fault: what a launch finds before the scenario and after each file that it replaced.
    std::vector<Reading> saved;
};

class DiskFaultTest;

struct Scenario {
    const char* name;
    /// Leaves the files, and the game's state, from which the scenario is played.
    void (DiskFaultTest::*prepare)();
    /// Plays it, with the fault from its start, and gives what the next screen with a panel tells.
    std::string (DiskFaultTest::*play)(Files::Fault);
    /// The run ends in it, won.
    bool isWon = false;
    /// What it tells when nothing fails, if anything: the notice's term, and the file that it names.
    const char* toldTerm = nullptr;
    const char* toldFile = nullptr;
    /// How many of the files that it found it keeps aside, by design.
    int keptAside = 0;
    /// The error line that a launch over what it found gives, if any.
    const char* errorAtLaunch = nullptr;
    /// How many of those it leaves for the next launch to keep aside.
    int keptAsideLater = 0;
    /// The run file holds another run than the one that is won, and stays as it lies.
    bool isRunFileLeftAlone = false;
    /// What it found carries a win whose save was cut short, beside a profile that gained `GAINED_ORB` since: every
    /// launch after it has both, and does not show the orb again.
    bool keepsGains = false;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

/// A file of the data folder as it lay: its bytes, and the time the system gives for its last write.
struct Kept {
    std::string bytes;
    fs::file_time_type modified;
};
/// The data folder's files; none when there is no folder.
using Contents = std::map<fs::path, Kept>;
using Folder = std::optional<Contents>;

std::string Checksum(std::string_view bytes) {
    return fmt::format("{:08x}", crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string Checksum(const DataSerializer::Store& store) {
    const Bytes bytes = RecordSerializer::Serialize(store);
    return Checksum({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// Each file's name, and a checksum of its bytes.
std::map<std::string, std::string> Checksums(const Folder& folder) {
    std::map<std::string, std::string> checksums;
    for (const auto& [path, file] : folder.value_or(Contents{})) {
        checksums[path.filename().string()] = Checksum(file.bytes);
    }
    return checksums;
}

/// The checksum of the file of that name; empty when there is none.
std::string ChecksumIn(const std::map<std::string, std::string>& checksums, const std::string& name) {
    const auto found = checksums.find(name);
    return found == checksums.end() ? "" : found->second;
}

/// The name of the file that a copy kept aside was made of, or nothing when the name is none of a copy.
std::string OriginOf(const std::string& name) {
    for (const char* mark : {"_bak", ".bak"}) {
        if (const auto at = name.find(mark); at != name.npos) return name.substr(0, at);
    }
    return {};
}

/// Each copy kept aside, and its checksum.
std::map<std::string, std::string> KeptAside(const std::map<std::string, std::string>& checksums) {
    std::map<std::string, std::string> copies;
    for (const auto& [name, checksum] : checksums) {
        if (!OriginOf(name).empty()) copies[name] = checksum;
    }
    return copies;
}

/// A file's name, without what makes a temporary's unique to its process and its write, and without the time or the
/// date in a copy's.
std::string NameOf(const Files::Path& path) {
    static const std::regex unique(R"(\.[0-9]+-[0-9]+\.tmp$)"), time(R"(_bak[0-9]+)"),
        date(R"(\.bak[0-9]+[A-Za-z]+[0-9]+)");
    const std::string name = std::regex_replace(path.filename().string(), unique, ".tmp");
    return std::regex_replace(std::regex_replace(name, time, "_bak"), date, ".bak");
}

/// Plays each scenario once as it should go, then again for each operation on the disk in turn, failing that one in
/// each way the system can, each time in a process of its own that starts where the test stands.
class DiskFaultTest : public GameTest, public MapRig, public testing::WithParamInterface<Scenario> {
public:
    DiskFaultTest() : MapRig(static_cast<Harness&>(*this)) {}

    /// As at the very first launch, before the game has made its folder.
    void ForgetEverything() { PutBack(std::nullopt); }

    void EnterTheFirstRoom() {
        StartRun("MinesMap");
        ASSERT_TRUE(EnterRoom());
    }

    void LeaveARunInProgress() {
        EnterTheFirstRoom();
        Relaunch();
    }

    /// The run's first win: the summary shows what it unlocked, and saves the profile again.
    void ReachTheBoss() { WalkToTheBoss(false); }
    /// A win that unlocks nothing new, so that nothing is saved after it.
    void ReachTheBossWithNothingNew() { WalkToTheBoss(true); }

    /// The disk was full when the map last saved, which the map told; the player closed the panel and walked on to
    /// the boss, and the disk stayed full: the win's save is a second fault in a stretch that was told. The win
    /// unlocks nothing new, so that no later save makes good what its save failed to write.
    void ReachTheBossWhileTheDiskIsFull() {
        WalkToTheBoss(true, [](Files::Operation operation, const Files::Path&) {
            return operation == Files::Operation::WRITE ? std::make_error_code(std::errc::no_space_on_device)
                                                        : std::error_code{};
        });
    }

    /// A run in progress whose file was damaged since it was saved.
    void DamageTheRun() {
        LeaveARunInProgress();
        std::string bytes = ReadFolder()->at(RunFile()).bytes;
        bytes[bytes.size() / 2] ^= 0x10;
        std::ofstream(RunFile(), std::ios::binary) << bytes;
    }

    /// A run in progress, saved by a later version of the game.
    void LeaveALaterVersionsRun() {
        LeaveARunInProgress();
        DataSerializer::LoadFile(RUN);
        DataSerializer::Save(SaveManager::SaveVersionKey, SaveManager::SaveVersion(2, 0), RUN);
        DataSerializer::SaveFile(RUN);
        Relaunch();
    }

    /// A profile without its ladder levels, which no profile can be restored from.
    void LeaveAProfileThatCannotBeRestored() { WriteProfile(SaveManager::CurrentVersion, std::nullopt); }
    /// A profile saved by a later version of the game.
    void LeaveALaterVersionsProfile() { WriteProfile({2, 0}, std::vector{LEVEL, -1, -1, -1}); }

    /// The menu's panel when all that it tells is the run file's `term`.
    static std::string RunPanel(const char* term) {
        return SaveNotices::Panel({SaveNotices::Of(term, "Menu/saved_run", {}, RunFile().string())},
                                  RunFile().parent_path());
    }

    /// The menu over a damaged run that nothing can move aside, however often the game tries, and its notice.
    void OpenTheMenuOverADamagedRunThatCannotBeMoved() {
        DamageTheRun();
        Files::SetFault(NeverMovingTheRun({}));
        ASSERT_EQ(OpenMenu(), RunPanel("Menu/save_data_unreadable"));
    }

    /// A damaged run that the launch could not move aside, and told of.
    void LeaveADamagedRunInPlace() {
        OpenTheMenuOverADamagedRunThatCannotBeMoved();
        if (HasFatalFailure()) return;
        // The launch tries, and the version check at the menu tries again.
        EXPECT_EQ(TakeLogged("Could not keep " + RunFile().string() + " aside"), 2);
        Files::SetFault({});
        ModalPanel::InScene()->ClosePanel();
    }

    /// A new run walked to its boss beside a run file that the launch could not read, and told of: the new run's saves
    /// never reach the run file.
    void ReachTheBossBesideARunLeftUnread() {
        LeaveARunInProgress();
        Files::SetFault([hasFailed = false](Files::Operation operation, const Files::Path& path) mutable {
            if (operation != Files::Operation::READ || path != RunFile() || std::exchange(hasFailed, true))
                return std::error_code{};
            return std::make_error_code(std::errc::io_error);
        });
        ASSERT_EQ(OpenMenu(), RunPanel("Menu/save_data_not_read"));
        ModalPanel::InScene()->ClosePanel();
        WalkToTheBoss(true);
        EXPECT_GT(TakeLogged("Could not save the game"), 0);
    }

    /// The same beside a damaged run file that nothing can move aside, however often the game tries.
    void ReachTheBossBesideADamagedRunThatCannotBeMoved() {
        OpenTheMenuOverADamagedRunThatCannotBeMoved();
        if (HasFatalFailure()) return;
        ModalPanel::InScene()->ClosePanel();
        WalkToTheBoss(true);
        EXPECT_GT(TakeLogged("Could not keep " + RunFile().string() + " aside"), 0);
        EXPECT_GT(TakeLogged("Could not save the game"), 0);
    }

    /// The clock stood an hour ahead when the win's save was cut short, and was set right before the profile was saved.
    void GainWhileTheRunLiesUnreadAfterTheClockSteppedBack() { GainWhileTheRunLiesUnread(std::chrono::hours(1)); }
    /// The profile was saved in the same tick of a coarse clock as the run file.
    void GainWhileTheRunLiesUnreadInTheSameTick() { GainWhileTheRunLiesUnread({}); }

    std::string Launch(Files::Fault fault) {
        Relaunch();
        Files::SetFault(std::move(fault));
        return OpenMenu();
    }

    /// A new run, which its map saves as it starts.
    std::string BeginRun(Files::Fault fault) {
        Files::SetFault(std::move(fault));
        StartRun("MinesMap");
        return Told();
    }

    std::string ReturnToMap(Files::Fault fault) {
        Files::SetFault(std::move(fault));
        LeaveRoom();
        return Told();
    }

    /// As `WinRun`, while the damaged run file still cannot be moved.
    std::string WinBesideARunThatCannotBeMoved(Files::Fault fault) {
        return WinRun(NeverMovingTheRun(std::move(fault)));
    }

    /// From the boss, through the end of the run and its summary, to the menu.
    std::string WinRun(Files::Fault fault) {
        Files::SetFault(std::move(fault));
        LeaveRoom();
        if (!Sight::IsInScene("FinalWinScene")) return NO_SCREEN;
        Advance(1);
        LoadScene("RunSummary");
        Step();
        if (Sight::IsInScene("RunSummary")) Call::Send(*Scenes::FindNamed("Window"), "LoadMainMenu");
        return ToldAtTheMenu();
    }

protected:
    static Files::Path RunFile() { return DataSerializer::GetFilePath(0, RUN); }

    /// Refuses every move of the run file, and otherwise asks `fault`, which hears of every operation.
    static Files::Fault NeverMovingTheRun(Files::Fault fault) {
        return [fault = std::move(fault)](Files::Operation operation, const Files::Path& path) {
            const std::error_code error = fault ? fault(operation, path) : std::error_code{};
            const bool isMoveAside = operation == Files::Operation::RENAME && path == RunFile();
            return isMoveAside ? std::make_error_code(std::errc::permission_denied) : error;
        };
    }

    /// Walks the run up to its boss; the disk fails as `lastReturn` says from the last return to the map on.
    void WalkToTheBoss(bool isEverythingShown, Files::Fault lastReturn = {}) {
        const auto ladder = Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager");
        ladder->SetRunDedoruzurLevelAndClass(LEVEL, Class::Nubbin);
        StartRun("MinesMap");
        // What the map tells as the run begins, the player reads and closes.
        if (!Told().empty()) ModalPanel::InScene()->ClosePanel();
        if (isEverythingShown) Saving::PersistentPlayerData::Instance()->QueuedOrbUnlocks.clear();
        for (int floor = 1; floor < 12; ++floor) {
            ASSERT_TRUE(EnterRoom());
            if (floor == 11 && lastReturn) {
                Files::SetFault(std::move(lastReturn));
                LeaveRoom();
                ASSERT_EQ(Told(), Strings::Translate("Menu/save_failed"));
                ModalPanel::InScene()->ClosePanel();
                EXPECT_EQ(TakeLogged("Could not save the game"), 2);
            } else {
                LeaveRoom();
            }
        }
        ASSERT_EQ(EnterRoom()->RoomType, Worldmap::RoomType::BOSS);
    }

    /// A won run's end killed once the run file carries the win; a launch that could not read the run file, in which
    /// the player unlocked `GAINED_ORB` and saw it; and the run file's time set `runAhead` of the profile's.
    void GainWhileTheRunLiesUnread(fs::file_time_type::duration runAhead) {
        ReachTheBoss();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(IsKilledAsTheProfileFollowsTheRun([this] { LeaveRoom(); }));

        Relaunch();
        Files::SetFault([hasFailed = false](Files::Operation operation, const Files::Path& path) mutable {
            const bool fails =
                operation == Files::Operation::READ && path == RunFile() && !std::exchange(hasFailed, true);
            return fails ? std::make_error_code(std::errc::io_error) : std::error_code{};
        });
        ASSERT_EQ(OpenMenu(), RunPanel("Menu/save_data_not_read"));
        TakeLogged("to be read again at the next launch");
        Files::SetFault({});
        ModalPanel::InScene()->ClosePanel();
        const auto profile = Saving::PersistentPlayerData::Instance();
        ASSERT_EQ(profile->DedoruzurLevels[Class::Nubbin], -1);  // the win lies in the run file, unread
        ASSERT_FALSE(NubbinUtils::ListExtensions::Contains(profile->UnlockedOrbs, GAINED_ORB));
        profile->SetOrbUnlocked(GAINED_ORB);
        profile->QueuedOrbUnlocks.clear();  // as the summary of a run does, once it has shown them
        profile->SavePersistentData();
        Restart();
        fs::last_write_time(RunFile(), fs::last_write_time(DataSerializer::GetFilePath(0, BASE)) + runAhead);
    }

    /// Plays in a process of its own, killed as it is about to replace the profile while the run file carries it: the
    /// moment within a joint save after which only the launch can finish it. False when it was not killed.
    static bool IsKilledAsTheProfileFollowsTheRun(const std::function<void()>& play) {
        const pid_t player = fork();
        if (player == 0) {
            Files::SetFault([](Files::Operation operation, const Files::Path& path) {
                if (operation == Files::Operation::RENAME && NameOf(path) == std::string(PROFILE_FILE) + ".tmp") {
                    const std::string run =
                        (std::stringstream() << std::ifstream(RunFile(), std::ios::binary).rdbuf()).str();
                    if (run.find("Profile/") != run.npos) raise(SIGKILL);
                }
                return std::error_code{};
            });
            play();
            _exit(0);
        }
        int status = 0;
        waitpid(player, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// Writes the profile alone, as a game of that version would have saved it, with those ladder levels.
    static void WriteProfile(Version version, std::optional<std::vector<int>> levels) {
        Saving::PersistentSaveData profile;
        profile.DedoruzurLevels = std::move(levels);
        const DataSerializer::Store store{
            {SaveManager::SaveVersionKey, std::make_shared<SaveManager::SaveVersion>(version.Major, version.Minor)},
            {profile.Name(), std::make_shared<Saving::PersistentSaveData>(profile)}};
        Files::WriteAllBytes(DataSerializer::GetFilePath(0, BASE), RecordSerializer::Serialize(store));
    }

    /// What the scene's panel tells, if it is shown.
    static std::string Told() {
        const auto panel = ModalPanel::InScene();
        return panel && panel->Object().IsActive() ? panel->Object().FindDescendant("Question")->Get<Text>()->GetText()
                                                   : "";
    }

    std::string ToldAtTheMenu() {
        if (!StepUntil([] { return Sight::IsInScene("MainMenu"); })) return NO_SCREEN;
        Step();
        return Told();
    }

    /// Launches the game as the program does.
    std::string OpenMenu() {
        LaunchGame();
        return ToldAtTheMenu();
    }

    Folder ReadFolder() const {
        if (!fs::exists(DataFolder())) return std::nullopt;
        Contents contents;
        for (const auto& entry : fs::directory_iterator(DataFolder())) {
            contents[entry.path()] = {
                (std::stringstream() << std::ifstream(entry.path(), std::ios::binary).rdbuf()).str(),
                fs::last_write_time(entry.path())};
        }
        return contents;
    }

    /// Puts the files back as they lay, their times too: a launch may find them in either order.
    void PutBack(const Folder& folder) const {
        if (!folder) {
            fs::remove_all(DataFolder());
            return;
        }
        // The folder itself stays: the launch that plays on holds it, and one removed from under it would be a folder
        // moved away while the game plays, which the next save leaves for the folder at its name.
        fs::create_directory(DataFolder());
        for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
        for (const auto& [path, file] : *folder) {
            std::ofstream(path, std::ios::binary) << file.bytes;
            fs::last_write_time(path, file.modified);
        }
    }

    /// Ends the game, and starts another on a disk that fails nothing.
    void Restart() {
        Files::SetFault({});
        Relaunch();
    }

    /// What a launch of the game finds.
    Reading Launched() {
        ClearLog();
        Reading reading;
        try {
            if (OpenMenu() == NO_SCREEN) reading.failure = "The menu never came\n";
            const auto profile = Saving::PersistentPlayerData::Instance();
            reading.level = profile->DedoruzurLevels[Class::Nubbin];
            reading.unlockedOrbs = profile->UnlockedOrbs;
            reading.queuedOrbs = profile->QueuedOrbUnlocks;
            reading.profile = Checksum(DataSerializer::GetData(BASE));
            reading.run = Checksum(DataSerializer::GetData(RUN));
            reading.canBeContinued = DataSerializer::HasKey("MapController", RUN);
        } catch (const std::exception& failure) {
            reading.failure = failure.what();
        }
        // A launch over a file that the game cannot go on from says so in an error line.
        if (const char* expected = GetParam().errorAtLaunch) TakeLogged(expected);
        for (const auto& error : Errors()) reading.failure += error + "\n";
        return reading;
    }

    /// Plays the scenario, failing the operation of that number, counting from 1, with that error; 0 fails none.
    Outcome Play(int number, std::error_code error) {
        Outcome outcome;
        std::vector<Folder> saved;
        bool hasReplaced = true;  // what the folder holds at the start was saved too
        const auto fault = [&](Files::Operation operation, const Files::Path& path) {
            if (number == 0 && std::exchange(hasReplaced, operation == Files::Operation::RENAME)) {
                saved.push_back(ReadFolder());
            }
            outcome.asked.push_back(fmt::format("{} {}", EnumName(operation), NameOf(path)));
            return std::ssize(outcome.asked) == number ? error : std::error_code{};
        };
        outcome.told = (this->*GetParam().play)(fault);
        if (number == 0) saved.push_back(ReadFolder());
        Restart();
        outcome.files = Checksums(ReadFolder());
        outcome.relaunch = Launched();
        for (const Folder& folder : saved) {
            Restart();
            PutBack(folder);
            outcome.saved.push_back(Launched());
        }
        return outcome;
    }

    /// Plays in a process of its own, which reports through a pipe: each play starts from where this process stands.
    Outcome PlayApart(int number, std::error_code error = {}) {
        int report[2];
        if (pipe(report) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
        const pid_t player = fork();
        if (player == 0) {
            close(report[0]);
            const Bytes bytes = NodeBytes::Encode(Values::Store(Play(number, error)));
            _exit(write(report[1], bytes.data(), bytes.size()) == std::ssize(bytes) ? 0 : 1);
        }
        close(report[1]);
        Bytes bytes;
        std::uint8_t chunk[4096];
        for (ssize_t count; (count = read(report[0], chunk, sizeof chunk)) > 0;) {
            bytes.insert(bytes.end(), chunk, chunk + count);
        }
        close(report[0]);
        int status = 0;
        waitpid(player, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return {.relaunch = {.failure = fmt::format("The game ended with status {:#x}", status)}};
        }
        return Values::Read<Outcome>(NodeBytes::Decode(bytes));
    }
};

/// A save opens only its temporary file: any other open is of a file to be read.
bool IsRead(std::string_view operation) {
    return operation.starts_with("READ ") || (operation.starts_with("OPEN ") && !operation.ends_with(".tmp"));
}

/// The file that an operation was about, in the data folder.
fs::path FileOf(std::string_view operation) {
    return Files::DataFolder() / std::string(operation.substr(operation.find(' ') + 1));
}

/// What tells the player that the system refused to read the file, which it names.
std::string NotReadNotice(std::string_view operation) {
    const fs::path file = FileOf(operation);
    if (file.filename() == "Preferences.data")
        return SaveNotices::OfSettings("Menu/settings_not_read", {}, file.string());
    const char* which = file.filename() == "Save_0r.data" ? "Menu/saved_run" : "Menu/saved_profile";
    return SaveNotices::Of("Menu/save_data_not_read", which, {}, file.string());
}

/// Matches a text that tells of the file of that name: for a save, the failed save's notice or one that names the
/// file; for the settings, one of the settings' notices.
testing::Matcher<std::string> TellsOf(const std::string& name) {
    using testing::HasSubstr;
    const fs::path path = Files::DataFolder() / name;
    if (name == SETTINGS_FILE) {
        return testing::AnyOf(HasSubstr(Strings::Translate("Menu/settings_not_saved")),
                              HasSubstr(SaveNotices::OfSettings("Menu/settings_not_read", {}, path.string())),
                              HasSubstr(SaveNotices::OfSettings("Menu/settings_unreadable", {}, path.string())));
    }
    const bool isRun = name == RUN_FILE;
    return testing::AnyOf(HasSubstr(Strings::Translate("Menu/save_failed")),
                          HasSubstr(Strings::Translate(isRun ? "Menu/saved_run" : "Menu/saved_profile")),
                          HasSubstr(Strings::Translate(
                              isRun ? "Menu/save_run_held_back" : "Menu/save_profile_held_back", {{"NAME", name}})));
}

/// Matches a launch that has the win, and the orb gained beside it unlocked and not to be shown again.
MATCHER(HasTheGains, "") {
    return arg.level == LEVEL && NubbinUtils::ListExtensions::Contains(arg.unlockedOrbs, GAINED_ORB) &&
           !NubbinUtils::ListExtensions::Contains(arg.queuedOrbs, GAINED_ORB);
}

TEST_P(DiskFaultTest, EveryFailedOperationIsToldAndCostsNoSave) {
    const Scenario& scenario = GetParam();
    OpenMenu();  // as the player did once, long ago
    Relaunch();
    (this->*scenario.prepare)();
    if (HasFatalFailure()) return;
    const Folder before = ReadFolder();
    const auto found = Checksums(before);
    const Outcome clean = PlayApart(0);
    ASSERT_EQ(clean.relaunch.failure, "");
    ASSERT_FALSE(clean.asked.empty());
    const auto keptAside = KeptAside(clean.files);
    ASSERT_EQ(std::ssize(keptAside) + scenario.keptAsideLater, scenario.keptAside);
    if (scenario.toldTerm) {
        // Which file, why, and where its copy is kept.
        const std::string& copy = keptAside.begin()->first;
        EXPECT_EQ(clean.told, SaveNotices::Panel(
                                  {SaveNotices::Of(scenario.toldTerm, scenario.toldFile, (DataFolder() / copy).string(),
                                                   (DataFolder() / OriginOf(copy)).string())},
                                  DataFolder()));
    } else {
        EXPECT_EQ(clean.told, "");
    }
    std::set<std::string> savedProfiles, savedRuns;
    for (const Reading& saved : clean.saved) {
        EXPECT_EQ(saved.failure, "");
        savedProfiles.insert(saved.profile);
        savedRuns.insert(saved.run);
    }
    if (scenario.keepsGains) {
        EXPECT_THAT(clean.relaunch, HasTheGains());
        EXPECT_THAT(clean.saved, testing::Each(HasTheGains()));
    }
    if (scenario.isWon) {
        EXPECT_EQ(clean.relaunch.level, LEVEL);
        if (!scenario.isRunFileLeftAlone) {
            EXPECT_TRUE(clean.saved.front().canBeContinued);
            EXPECT_FALSE(clean.relaunch.canBeContinued);
        }
    }

    int played = 0;
    for (int number = 1; number <= std::ssize(clean.asked); ++number) {
        const std::string& operation = clean.asked[number - 1];
        for (const std::error_code& error : FailuresOf(operation)) {
            SCOPED_TRACE(fmt::format("{} of {}, {}: {}", number, clean.asked.size(), operation, error.message()));
            ++played;
            PutBack(before);
            const Outcome faulty = PlayApart(number, error);
            EXPECT_EQ(faulty.relaunch.failure, "");
            // Up to the fault, the same operations as without it: so the fault fell on this one.
            if (std::ssize(faulty.asked) < number) {
                ADD_FAILURE() << "the fault never fell";
                continue;
            }
            EXPECT_TRUE(std::equal(clean.asked.begin(), clean.asked.begin() + number, faulty.asked.begin()));

            // What is kept aside is what was found, and only what the scenario keeps aside by design. The launch after
            // it keeps what the fault kept from being kept; a copy that was made while its file could not be written
            // is made again, as that file still is what it was.
            const auto keptByTheFault = KeptAside(faulty.files), keptSince = KeptAside(Checksums(ReadFolder()));
            EXPECT_LE(std::ssize(keptByTheFault), scenario.keptAside);
            EXPECT_THAT(std::ssize(keptSince),
                        testing::AllOf(testing::Ge(scenario.keptAside), testing::Le(2 * scenario.keptAside)));
            for (const auto& [name, checksum] : keptSince) {
                EXPECT_EQ(checksum, ChecksumIn(found, OriginOf(name))) << name << " is not the file that was found";
            }
            EXPECT_THAT(savedProfiles, testing::Contains(faulty.relaunch.profile)) << "a profile that no save left";
            EXPECT_THAT(savedRuns, testing::Contains(faulty.relaunch.run)) << "a run that no save left";
            EXPECT_THAT(ChecksumIn(faulty.files, SETTINGS_FILE),
                        testing::AnyOf(ChecksumIn(found, SETTINGS_FILE), ChecksumIn(clean.files, SETTINGS_FILE)))
                << "settings that the game never had";
            if (scenario.keepsGains) {
                EXPECT_THAT(faulty.relaunch, HasTheGains());
            }
            if (scenario.isRunFileLeftAlone) {
                EXPECT_EQ(ChecksumIn(faulty.files, RUN_FILE), ChecksumIn(found, RUN_FILE))
                    << "the run file was written";
            } else if (scenario.isWon) {
                EXPECT_NE(faulty.relaunch.level == LEVEL, faulty.relaunch.canBeContinued)
                    << "a win without the end of its run, or an end without the win";
            }

            EXPECT_NE(faulty.told, NO_SCREEN);
            if (IsRead(operation)) {
                // A read refused, or cut short, leaves the file as it was found, and says so.
                const std::string name = FileOf(operation).filename().string();
                EXPECT_EQ(ChecksumIn(faulty.files, name), ChecksumIn(found, name)) << name << " was written over";
                EXPECT_THAT(faulty.told, testing::HasSubstr(NotReadNotice(operation)));
            } else if (faulty.files != clean.files) {
                EXPECT_NE(faulty.told, "") << "nothing was told, and the files are not what the save left";
            }
            // Each of the game's files that is not what the save left is told of. One left as it was found, beside a
            // file that the system would not let the game read, waits with it for the next launch, as the unread
            // file's notice tells: a joint save that an unread run carries is finished only once the run is read.
            const bool isReadRefused = faulty.told.find(NotReadNotice(operation)) != std::string::npos;
            for (const char* name : GAME_FILES) {
                if (ChecksumIn(faulty.files, name) == ChecksumIn(clean.files, name)) continue;
                if (isReadRefused && ChecksumIn(faulty.files, name) == ChecksumIn(found, name)) continue;
                EXPECT_THAT(faulty.told, TellsOf(name)) << name << " is not what the save left";
            }
        }
    }
    RecordProperty("operations", std::to_string(clean.asked.size()));
    RecordProperty("played", played);
}

const Scenario SCENARIOS[] = {
    {"FirstLaunch", &DiskFaultTest::ForgetEverything, &DiskFaultTest::Launch},
    {"LaunchWithARun", &DiskFaultTest::LeaveARunInProgress, &DiskFaultTest::Launch},
    {"MapSave", &DiskFaultTest::EnterTheFirstRoom, &DiskFaultTest::ReturnToMap},
    {"FirstWin", &DiskFaultTest::ReachTheBoss, &DiskFaultTest::WinRun, true},
    {"WinWithNothingNew", &DiskFaultTest::ReachTheBossWithNothingNew, &DiskFaultTest::WinRun, true},
    {"WinWhileTheDiskIsFull", &DiskFaultTest::ReachTheBossWhileTheDiskIsFull, &DiskFaultTest::WinRun, true},
    {"LaunchWithADamagedRun", &DiskFaultTest::DamageTheRun, &DiskFaultTest::Launch, false, "Menu/save_data_corrupted",
     "Menu/saved_run", 1},
    {"LaunchWithALaterVersionsRun", &DiskFaultTest::LeaveALaterVersionsRun, &DiskFaultTest::Launch, false,
     "Menu/save_data_later", "Menu/saved_run", 1},
    {"LaunchWithAProfileThatCannotBeRestored", &DiskFaultTest::LeaveAProfileThatCannotBeRestored,
     &DiskFaultTest::Launch, false, "Menu/save_data_unusable", "Menu/saved_profile", 1, "Error loading save data!"},
    {"LaunchWithALaterVersionsProfile", &DiskFaultTest::LeaveALaterVersionsProfile, &DiskFaultTest::Launch, false,
     nullptr, nullptr, 1},
    // The damaged run goes aside before the new run's first save, and the map tells where.
    {"NewRunOverADamagedRunLeftInPlace", &DiskFaultTest::LeaveADamagedRunInPlace, &DiskFaultTest::BeginRun, false,
     "Menu/save_data_corrupted", "Menu/saved_run", 1},
    // A new run won beside a run file that stays as it lies: the win reaches the profile alone.
    {"WinBesideARunLeftUnread", &DiskFaultTest::ReachTheBossBesideARunLeftUnread, &DiskFaultTest::WinRun, true, nullptr,
     nullptr, 0, nullptr, 0, true},
    {"WinBesideADamagedRunThatCannotBeMoved", &DiskFaultTest::ReachTheBossBesideADamagedRunThatCannotBeMoved,
     &DiskFaultTest::WinBesideARunThatCannotBeMoved, true, nullptr, nullptr, 1, nullptr, 1, true},

    // The launch finishes a win's save cut short beside a profile saved since, whatever the files' times say.
    {.name = "GainsBesideACutShortWinAfterTheClockSteppedBack",
     .prepare = &DiskFaultTest::GainWhileTheRunLiesUnreadAfterTheClockSteppedBack,
     .play = &DiskFaultTest::Launch,
     .keepsGains = true},
    {.name = "GainsBesideACutShortWinInTheSameTick",
     .prepare = &DiskFaultTest::GainWhileTheRunLiesUnreadInTheSameTick,
     .play = &DiskFaultTest::Launch,
     .keepsGains = true},
};
INSTANTIATE_TEST_SUITE_P(Scenarios, DiskFaultTest, testing::ValuesIn(SCENARIOS),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
