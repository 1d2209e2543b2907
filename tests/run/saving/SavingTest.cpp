#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <climits>
#include <fstream>
#include <random>

#include "../RunTest.h"
#include "platform/storage/Files.h"
#include "platform/storage/NodeBytes.h"
#include "platform/storage/RecordSerializer.h"
#include "platform/text/Strings.h"
#include "platform/text/Text.h"
#include "playtest/players/Sight.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/ClassLoadoutData.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManagerSaveData.h"
#include "run/gold/CurrencyManager.h"
#include "run/health/PlayerHealthController.h"
#include "run/ladder/DedoruzurManagerSaveData.h"
#include "run/relics/RelicManagerSaveData.h"
#include "run/saving/CorruptionNotice.h"
#include "run/saving/SaveManager.h"
#include "run/startup/Launch.h"
#include "support/FullDisk.h"
#include "support/KillAtReplacement.h"
#include "support/SaveNotices.h"
#include "world/map/MapSaveData.h"

namespace {

namespace fs = std::filesystem;
using Nubbin::Achievements::AchievementId;
using Nubbin::Achievements::AchievementManager;
using ToolBox::Serialization::DataSerializer;
using HealthRecord = Battle::PlayerHealthController::PlayerStatsSaveData;
using enum DataSerializer::SaveType;
using enum RelicEffect;

/// What a later version of the game might add to its profile: a field, and a kind of record.
constexpr std::string_view LATER_ADDITIONS = R"(
PersistentPlayerSaveData: { fields: { _costumes: [hat, scarf] } }
Wardrobe: { type: Saving.Wardrobe, fields: { _worn: hat } }
)";

class SavingTest : public RunTest {
protected:
    static fs::path RunFile() { return DataSerializer::GetFilePath(0, RUN); }
    static fs::path ProfileFile() { return DataSerializer::GetFilePath(0, BASE); }

    /// What a won run's end saves, as one joint save.
    void WinTheRun() {
        const DataSerializer::JointSave asOne;
        SaveManager::Instance()->DeleteRunData();
        ladder->DedoruzurVictoryAchieved();
        Profile()->SavePersistentData();
    }

    /// The bytes of both save files as they stand.
    struct SavedFiles {
        static SavedFiles Read() { return {Files::ReadAllBytes(RunFile()), Files::ReadAllBytes(ProfileFile())}; }
        bool operator==(const SavedFiles&) const = default;
        friend void PrintTo(const SavedFiles& files, std::ostream* out) {
            *out << "a run of " << files.run.size() << " bytes and a profile of " << files.profile.size() << " bytes";
        }

        Bytes run, profile;
    };

    /// Writes a profile as a game of that version would, with a field and a kind of record that this one does not
    /// know and an achievement more than it knows, and gives its bytes.
    static Bytes WriteProfileWithStrangers(int majorVersion) {
        Saving::PersistentSaveData profile;
        profile.DedoruzurLevels = {4, -1, 7, -1};
        profile.UnlockedOrbs = {"stone", "dagger", "test_glass"};
        profile.UnlockedRelics = {FREE_RELOAD, ADDITIONAL_NUBBIN_CHOICES, IMMORTAL};
        profile.AchievementData.assign(Nubbin::Achievements::AchievementData::Achievements.size() + 1, true);
        const DataSerializer::Store store{
            {SaveManager::SaveVersionKey, std::make_shared<SaveManager::SaveVersion>(majorVersion, 0)},
            {profile.Name(), std::make_shared<Saving::PersistentSaveData>(profile)}};
        const Node known = NodeBytes::Decode(RecordSerializer::Serialize(store));
        const Bytes bytes = NodeBytes::Encode(known.MergedWith(Node::Parse(LATER_ADDITIONS, "later")));
        Files::WriteAllBytes(ProfileFile(), bytes);
        return bytes;
    }

    /// The notice of a damaged profile that was set aside, and where.
    bool ShowsTheNotice() const {
        const auto question = Scenes::FindNamed("Question");
        const std::string notice = SaveNotices::Panel({SaveNotices::Of("Menu/save_data_corrupted", "Menu/saved_profile",
                                                                       SaveNotices::NewestCopy(ProfileFile(), "_bak"))},
                                                      DataFolder());
        return Sight::Control("YesButton") && question && question->Get<Text>()->GetText() == notice;
    }

    /// Whether the player has yet to hear of a save that could not be used.
    static bool IsCorruptionUntold() {
        return SaveManager::SaveFileCorruptionDetector::Instance()->SaveFileHasBeenCorrupted();
    }

    /// Whether the player has yet to hear that the game could not be saved; once asked, the player has heard.
    static bool TakeUntoldWriteFailure() {
        const bool isUntold = DataSerializer::HasUntoldJointSaveFailure() ||
                              DataSerializer::File(RUN).IsWriteFailureUntold() ||
                              DataSerializer::File(BASE).IsWriteFailureUntold();
        DataSerializer::MarkTold();
        return isUntold;
    }

    /// Fails `operation` on the file once, with `error`, as a passing fault of the disk or the system would.
    static Files::Fault FailOnce(Files::Operation operation, fs::path file, std::errc error) {
        return [=, hasFailed = false](Files::Operation asked, const Files::Path& path) mutable {
            if (asked != operation || path != file || std::exchange(hasFailed, true)) return std::error_code{};
            return std::make_error_code(error);
        };
    }

    /// Keeps the file's time to itself once it has been read, as a system may: the look at its status that comes
    /// straight after the read fails, once.
    static Files::Fault HideTheTimeOf(fs::path file) {
        return [=, isJustRead = false](Files::Operation asked, const Files::Path& path) mutable {
            const bool isRefused = std::exchange(isJustRead, false) && asked == Files::Operation::STAT && path == file;
            isJustRead = asked == Files::Operation::CLOSE && path == file;
            return isRefused ? std::make_error_code(std::errc::io_error) : std::error_code{};
        };
    }

    static void Overwrite(const fs::path& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary) << std::string(bytes.begin(), bytes.end());
    }

    std::vector<fs::path> Backups() const {
        std::vector<fs::path> found;
        for (const auto& file : fs::directory_iterator(DataFolder())) {
            if (file.path().filename().string().find("bak") != std::string::npos) found.push_back(file);
        }
        return found;
    }

    void PlayALittle() {
        SaveManager::Instance();
        ladder->SetRunDedoruzurLevelAndClass(9, Class::Ravorare);
        deck->SetupClassOrbPools(Class::Ravorare);
        relics->PopulateRelicPools(Class::Ravorare);
        relics->SetupInternalRelicPools();
        StaticGameData::StartingOrbs = {Orb("Chert1"), Orb("Roe")};
        StaticGameData::StartingRelics = {RelicWith(FREE_RELOAD)};
        BuildDeck({"Chert1", "Roe"});
        deck->DialogueUpgradeRandomOrb();
        deck->DialoguePopulateUpgradableOrbs(1);
        deck->DialogueDuplicateOrb("randomOrb0");
        for (const RelicEffect effect : {FREE_RELOAD, MAX_HEALTH_SMALL, BOMB_FORCE_ALWAYS}) Gain(effect);
        relics->AttemptUseRelic(BOMB_FORCE_ALWAYS);
        health->Set(41.5f);
    }

    void SaveRun() {
        HealthRecord(health->Value(), maxHealth->Value()).Save();
        deck->SaveDeckData();
        relics->SaveRelicData();
        ladder->SaveDedoruzurData();
        Profile()->SavePersistentData();
        SaveManager::SaveRun();
    }

    /// Plays and saves, lets `change` do its work on the files, and launches again as far as the menu reads the saves.
    /// Gives the run's file as it was saved.
    Bytes SaveAndRelaunchAfter(const std::function<void()>& change) {
        PlayALittle();
        SaveRun();
        Bytes run = Files::ReadAllBytes(RunFile());
        change();
        QuitAndLaunch();
        SaveManager::Instance();
        Profile();
        return run;
    }

    void RestoreRun() {
        StaticGameData::classLoadouts = {{Class::Ravorare, relics->LoadoutOf(Class::Ravorare)}};
        BuildDeck({"Chert3"});
        relics->Reset();
        relics->LoadRelicData();
        if (const auto record = RunSaveData::Find<HealthRecord>()) record->ApplyTo(*health, *maxHealth);
        deck->LoadDeckData();
        ladder->LoadDedoruzurData();
    }

    /// Reads these bytes as the run's file, and goes on with the run or checks the recovery. True when they loaded.
    bool LoadsOrRecovers(const Bytes& bytes) {
        Overwrite(RunFile(), bytes);
        DataSerializer::LoadFile(RUN);
        const bool isDamaged = IsCorruptionUntold();
        if (isDamaged) {
            const auto backups = Backups();
            EXPECT_TRUE(DataSerializer::GetData(RUN).empty());
            EXPECT_TRUE(backups.size() == 1 && Files::ReadAllBytes(backups[0]) == bytes);
            for (const auto& backup : backups) fs::remove(backup);
        } else {
            RestoreRun();
            Step();
            TakeLogged("not found when loading deck!");
            TakeLogged("The run has no saved deck");
        }
        EXPECT_THAT(Errors(), testing::IsEmpty());
        ClearLog();
        return !isDamaged;
    }
};

TEST_F(SavingTest, ARunComesBackAfterARelaunch) {
    PlayALittle();
    SaveRun();
    QuitAndLaunch();
    SaveManager::Instance();
    RestoreRun();

    EXPECT_THAT(NamesOf(), ElementsAre("Roe", "Chert2", "Chert2"));
    EXPECT_THAT(NamesOf(StaticGameData::StartingOrbs), ElementsAre("Chert1", "Roe"));
    EXPECT_EQ(deck->SelectedClass(), Class::Ravorare);
    EXPECT_THAT(relics->OwnedRelics(),
                ElementsAre(RelicWith(FREE_RELOAD), RelicWith(MAX_HEALTH_SMALL), RelicWith(BOMB_FORCE_ALWAYS)));
    EXPECT_THAT(StaticGameData::StartingRelics, ElementsAre(RelicWith(FREE_RELOAD)));
    EXPECT_EQ(relics->RemainingCountdown(BOMB_FORCE_ALWAYS), 2);
    EXPECT_FALSE(relics->GetRelicForEffect(MAX_HEALTH_SMALL));
    EXPECT_TRUE(relics->GetRelicForEffect(LONGER_AIMER));
    EXPECT_EQ(health->Value(), 41.5f);
    EXPECT_EQ(maxHealth->Value(), 115);
    EXPECT_EQ(ladder->currentDedoruzurLevel, 9);
    EXPECT_EQ(ladder->currentClass, Class::Ravorare);
    EXPECT_FALSE(IsCorruptionUntold());
}

TEST_F(SavingTest, RelicsThatOnlyAClassKnowsSurviveAContinue) {
    AddContent(R"(
assets:
  Owned: { type: Relics.Relic, effect: 126 }
  OnOffer: { type: Relics.Relic, effect: 127 }
  ClassOnly: { type: RelicSet, _relics: [Owned, OnOffer] }
)");
    relics->LoadoutOf(Class::Ravorare)->RareRelicOverrides = Content::Get<Relics::RelicSet>("ClassOnly");
    const auto owned = Content::Get<Relics::Relic>("Owned"), onOffer = Content::Get<Relics::Relic>("OnOffer");
    PlayALittle();
    relics->AddRelic(owned);
    SaveRun();
    RestoreRun();
    EXPECT_TRUE(relics->RelicEffectActive(owned->effect));
    EXPECT_EQ(relics->GetRelicForEffect(onOffer->effect), onOffer);
}

TEST_F(SavingTest, WithoutADeckRecordTheDeckStaysAsItIs) {
    RestoreRun();
    EXPECT_THAT(NamesOf(), ElementsAre("Chert3"));
    EXPECT_EQ(TakeLogged("The run has no saved deck"), 1);
}

TEST_F(SavingTest, TheProfileComesBackEvenWhileAchievementsAreOff) {
    int loads = 0;
    Saving::PersistentPlayerData::OnAchievementsLoaded.Add(&listener, [&] { ++loads; });
    EXPECT_TRUE(Profile()->AchievementsLoaded);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Profile()->AnyDedoruzurUnlocked());
    PlayALittle();
    ladder->DedoruzurVictoryAchieved();
    SaveRun();
    EXPECT_TRUE(AchievementManager::Grant(AchievementId::CLEAR_PEGBOARD));

    QuitAndLaunch();
    AchievementManager::AchievementsOn = false;
    ladder->SetRunDedoruzurLevelAndClass(12, Class::Ravorare);
    ladder->DedoruzurVictoryAchieved();
    EXPECT_FALSE(AchievementManager::Grant(AchievementId::DEFEAT_MOLE_BOSS));
    Profile()->SavePersistentData();

    QuitAndLaunch();
    EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), 9);
    EXPECT_THAT(Profile()->UnlockedOrbs, UnorderedElementsAre("stone", "test_egg", "dagger"));
    EXPECT_THAT(Profile()->QueuedRelicUnlocks, ElementsAre(FREE_RELOAD, MAX_HEALTH_SMALL, BOMB_FORCE_ALWAYS));
    EXPECT_TRUE(AchievementManager::IsUnlocked(AchievementId::CLEAR_PEGBOARD));
    EXPECT_FALSE(AchievementManager::IsUnlocked(AchievementId::DEFEAT_MOLE_BOSS));
}

TEST_F(SavingTest, EachUnreadableProfileIsBackedUpAndReplaced) {
    Saving::PersistentSaveData withoutLevels, withStrangeAchievements;
    withStrangeAchievements.DedoruzurLevels = {3};
    withStrangeAchievements.AchievementData.assign(26, true);
    for (const auto& record : {withoutLevels, withStrangeAchievements}) {
        record.Save();
        SaveManager::SaveBase();
        QuitAndLaunch();
        EXPECT_FALSE(Profile()->AnyDedoruzurUnlocked());
        EXPECT_FALSE(AchievementManager::IsUnlocked(AchievementId::CLEAR_PEGBOARD));
        EXPECT_EQ(TakeLogged("Error loading save data!"), 1);
    }
    EXPECT_EQ(Backups().size(), 2u);
}

TEST_F(SavingTest, EachStoreAnswersForItsOwnVersion) {
    struct Case {
        DataSerializer::SaveType store;
        SaveManager::SaveVersion stored;
        bool keepsRun;
        const char* logged;
    };
    for (const Case& save :
         {Case{BASE, SaveManager::SaveVersion(0, 9), true, "Deleted 1 objects from the base save file!"},
          Case{BASE, SaveManager::SaveVersion(2, 0), true, "profile from a later version"},
          Case{RUN, SaveManager::SaveVersion(2, 0), false, "run from a later version"}}) {
        SCOPED_TRACE(save.logged);
        PlayALittle();
        DataSerializer::Save("SAVE_VERSION", save.stored, save.store);
        DataSerializer::Save("Stray", HealthRecord(), BASE);
        SaveRun();
        const Bytes stored = Files::ReadAllBytes(DataSerializer::GetFilePath(0, save.store));
        QuitAndLaunch();
        SaveManager::Instance();
        EXPECT_EQ(TakeLogged(save.logged), 1);
        EXPECT_EQ(IsCorruptionUntold(), !save.keepsRun);
        const auto backups = Backups();  // what a later version wrote is kept as it was
        ASSERT_EQ(backups.size(), save.stored.MajorVersion > 1 ? 1u : 0u);
        for (const auto& backup : backups) EXPECT_EQ(Files::ReadAllBytes(backup), stored);

        QuitAndLaunch();
        EXPECT_EQ(DataSerializer::HasKey("DeckManager", RUN), save.keepsRun);
        EXPECT_THAT(Profile()->UnlockedOrbs, testing::Contains("test_egg"));
        for (const auto store : {BASE, RUN}) {
            EXPECT_EQ(DataSerializer::Load<SaveManager::SaveVersion>("SAVE_VERSION", store)->MajorVersion, 1);
        }
        for (const auto& backup : backups) fs::remove(backup);
    }
}

TEST_F(SavingTest, ALaterVersionsProfileIsPlayedAsFarAsItCanBeReadAndKeptAsItWas) {
    // In a profile of this version, what this version does not know is damage.
    for (const auto& [major, isLater] : {std::pair(2, true), std::pair(1, false)}) {
        SCOPED_TRACE(major);
        const Bytes written = WriteProfileWithStrangers(major);
        Relaunch();
        LaunchGame();
        ASSERT_TRUE(StepUntil([] { return Sight::IsInScene("MainMenu"); }));
        Advance(1);

        EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Zizezeva), isLater ? 7 : -1);
        EXPECT_EQ(std::ranges::count(Profile()->UnlockedOrbs, "test_glass"), isLater);
        EXPECT_EQ(std::ranges::count(Profile()->UnlockedRelics, FREE_RELOAD), isLater);
        EXPECT_EQ(AchievementManager::IsUnlocked(AchievementId::CLEAR_PEGBOARD), isLater);  // of one more than known
        EXPECT_EQ(ShowsTheNotice(), !isLater);
        const auto backups = Backups();  // the later version's file copied, or this version's damaged file moved
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(Files::ReadAllBytes(backups[0]), written);
        EXPECT_EQ(TakeLogged(isLater ? "profile from a later version" : "is damaged"), 1);
        fs::remove(backups[0]);
    }
}

TEST_F(SavingTest, ARunOutlivesADamagedOrMissingProfile) {
    const fs::path profileFile = DataSerializer::GetFilePath(0, BASE);
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"missing", [&] { fs::remove(profileFile); }},
        {"random bytes", [&] { Overwrite(profileFile, Bytes(500, 0x5a)); }},
        {"empty", [&] { Overwrite(profileFile, {}); }},
        {"a folder", [&] { fs::remove(profileFile), fs::create_directory(profileFile); }},
        {"a link to itself", [&] { fs::remove(profileFile), fs::create_symlink(profileFile, profileFile); }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        const Bytes run = SaveAndRelaunchAfter(apply);
        EXPECT_EQ(Files::ReadAllBytes(RunFile()), run);
        EXPECT_TRUE(DataSerializer::HasKey("DeckManager", RUN));
        const bool isMissing = damage == std::string_view("missing");
        EXPECT_EQ(IsCorruptionUntold(), !isMissing);
        ASSERT_EQ(Backups().size(), isMissing ? 0u : 1u);
        for (const auto& backup : Backups()) fs::remove_all(backup);
        ClearLog();
    }
}

TEST_F(SavingTest, AnEmptyRunFileIsDamageButAFirstStartIsNot) {
    EXPECT_FALSE(IsCorruptionUntold());
    QuitAndLaunch();  // a first start that ended before anything was saved left the files the store made
    EXPECT_FALSE(IsCorruptionUntold());

    PlayALittle();
    SaveRun();
    Overwrite(RunFile(), {});
    QuitAndLaunch();
    EXPECT_TRUE(IsCorruptionUntold());
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(fs::file_size(backups[0]), 0u);
    QuitAndLaunch();
    EXPECT_FALSE(IsCorruptionUntold());
}

TEST_F(SavingTest, ARunRecordThatAnOlderProfileKeptIsMigratedAwayWithoutCostingTheProfile) {
    PlayALittle();
    SaveManager::SaveVersion(0, 9).Save();
    DataSerializer::Save(Map::MapControllerSaveData::KEY, Map::MapControllerSaveData(), BASE);  // names no map
    SaveRun();
    QuitAndLaunch();
    SaveManager::Instance();
    EXPECT_EQ(TakeLogged("Deleted 1 objects from the base save file!"), 1);
    EXPECT_FALSE(IsCorruptionUntold());
    EXPECT_THAT(Profile()->UnlockedOrbs, testing::Contains("test_egg"));
}

TEST_F(SavingTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    PlayALittle();
    SaveRun();
    const std::size_t recordCount = DataSerializer::GetData(RUN).size();
    for (int round = 1; round <= 200; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(started[1]);
            HealthRecord(static_cast<float>(round), 500).Save();
            for (;;) SaveManager::SaveRun();
        }
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);  // returns once the saver has closed its end too
        close(started[0]);
        usleep(Random::Range(0, 5000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const float before = RunSaveData::Find<HealthRecord>()->PlayerHealth;
        DataSerializer::LoadFile(RUN);
        ASSERT_EQ(DataSerializer::GetData(RUN).size(), recordCount);
        EXPECT_THAT(RunSaveData::Find<HealthRecord>()->PlayerHealth, testing::AnyOf(before, round));
    }
}

/// While it lives the data folder has only these permissions, which bind even the superuser: by default nothing in it
/// can be made or moved.
struct ReadOnlyFolder {
    static constexpr uid_t NOBODY = 65534;

    explicit ReadOnlyFolder(fs::perms permissions = fs::perms(0555)) {
        fs::permissions(Files::DataFolder(), permissions);
        EXPECT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
    }
    ~ReadOnlyFolder() {
        EXPECT_EQ(seteuid(user), 0);
        fs::permissions(Files::DataFolder(), fs::perms::owner_all);
    }

    uid_t user = geteuid();
};

TEST_F(SavingTest, AProfileThatCanNeitherBeRestoredNorCopiedIsLeftAsItIs) {
    Saving::PersistentSaveData().Save();  // without its ladder levels
    SaveManager::SaveBase();
    const Bytes stored = Files::ReadAllBytes(ProfileFile());
    QuitAndLaunch();
    {
        const ReadOnlyFolder readOnly;
        Profile();
    }
    EXPECT_EQ(TakeLogged("Error loading save data!"), 1);
    EXPECT_EQ(TakeLogged("Could not keep " + ProfileFile().string() + " aside"), 1);
    Profile()->SavePersistentData();  // the folder can be written again, but there is no copy of the file
    EXPECT_EQ(TakeLogged("Could not save the game"), 2);
    EXPECT_EQ(Files::ReadAllBytes(ProfileFile()), stored);
    EXPECT_THAT(Backups(), testing::IsEmpty());
    Saving::ShowSaveNotices(nullptr);
    EXPECT_EQ(
        TakeLogged("nor keep a copy of it. It is left untouched as Save_0.data, and will not be saved over until"), 1);
    EXPECT_EQ(TakeLogged("The game could not be saved"), 0);  // no write was tried
}

TEST_F(SavingTest, AFailedWriteIsLoggedAndLosesNothing) {
    PlayALittle();
    SaveRun();
    const SavedFiles saved = SavedFiles::Read();
    health->Set(7);
    Profile()->SetOrbUnlocked("test_glass");
    {
        const FullDisk full;
        SaveRun();
    }
    {
        const ReadOnlyFolder readOnly;
        SaveRun();
    }
    EXPECT_EQ(TakeLogged("Could not save the game"), 4);
    EXPECT_EQ(SavedFiles::Read(), saved);

    SaveRun();  // once there is room again, what the failed saves held is written
    QuitAndLaunch();
    EXPECT_EQ(RunSaveData::Find<HealthRecord>()->PlayerHealth, 7);
    EXPECT_THAT(Profile()->UnlockedOrbs, testing::Contains("test_glass"));
}

TEST_F(SavingTest, AJointSaveThatFailedIsWrittenWholeByTheNextSave) {
    PlayALittle();
    SaveRun();
    const SavedFiles saved = SavedFiles::Read();
    {
        const FullDisk full;
        const DataSerializer::JointSave asOne;
        SaveManager::Instance()->DeleteRunData();
        ladder->DedoruzurVictoryAchieved();
        Profile()->SavePersistentData();
    }
    EXPECT_EQ(TakeLogged("Could not save the game"), 1);  // once the first file failed, the other is left alone
    EXPECT_EQ(SavedFiles::Read(), saved);

    Profile()->SavePersistentData();  // with room again, even a save of the profile alone writes both
    QuitAndLaunch();
    EXPECT_FALSE(DataSerializer::HasKey("DeckManager", RUN));
    EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), 9);
}

TEST_F(SavingTest, AJointSaveFinishedAtLaunchKeepsWhatItRemovedFromTheProfile) {
    PlayALittle();
    DataSerializer::Save("Stray", HealthRecord(), BASE);
    SaveRun();
    std::map<fs::path, Bytes> saved;
    for (const auto store : {BASE, RUN}) saved[DataSerializer::GetFilePath(0, store)] = {};
    for (auto& [path, bytes] : saved) bytes = Files::ReadAllBytes(path);

    bool isKilled = true;
    for (int kill = 1; isKilled; ++kill) {
        SCOPED_TRACE(kill);
        for (const auto& [path, bytes] : saved) Overwrite(path, bytes);
        DataSerializer::Setup();
        isKilled = KillAtReplacement(kill, [] {
            const DataSerializer::JointSave asOne;
            SaveManager::Instance()->DeleteRunData();
            DataSerializer::DeleteKey("Stray", BASE);
            SaveManager::SaveBase();
        });

        DataSerializer::Setup();  // what the next launch finds
        const bool isSaved = !DataSerializer::HasKey("DeckManager", RUN);
        EXPECT_EQ(isSaved, kill > 1 || !isKilled);  // only a kill before the first write leaves none of it
        EXPECT_NE(DataSerializer::HasKey("Stray", BASE), isSaved);
    }
}

TEST_F(SavingTest, AJointSaveLeftByAnExceptionWritesNoneOfIt) {
    PlayALittle();
    SaveRun();
    const SavedFiles saved = SavedFiles::Read();
    const auto winThatFails = [this] {
        const DataSerializer::JointSave asOne;
        SaveManager::Instance()->DeleteRunData();
        const DataSerializer::JointSave within;  // only the outermost decides what reaches the disk
        ladder->DedoruzurVictoryAchieved();
        Profile()->SavePersistentData();
        throw std::runtime_error("the win could not be shown");
    };
    EXPECT_THROW(winThatFails(), std::runtime_error);
    EXPECT_EQ(TakeLogged("abandoned"), 1);
    EXPECT_TRUE(TakeUntoldWriteFailure());  // told as a save that failed
    EXPECT_EQ(SavedFiles::Read(), saved);

    SaveManager::SaveRun();  // later saves find the stores as they were before it, and write neither half
    SaveManager::SaveBase();
    EXPECT_EQ(SavedFiles::Read(), saved);
}

TEST_F(SavingTest, ADamagedFileThatCannotBeMovedDoesNotStopTheLaunch) {
    Overwrite(RunFile(), {1, 2, 3});
    {
        const ReadOnlyFolder readOnly;
        DataSerializer::Setup();
    }
    EXPECT_EQ(TakeLogged("Could not keep " + RunFile().string() + " aside"), 1);
    EXPECT_TRUE(SaveManager::SaveFileCorruptionDetector::Instance()->SaveFileHasBeenCorrupted());
    Saving::ShowSaveNotices(nullptr);
    EXPECT_EQ(TakeLogged("nor move it out of the way"), 1);
    EXPECT_EQ(TakeLogged("backed up"), 0);
    EXPECT_TRUE(IsCorruptionUntold());  // until a screen with a panel tells it

    SaveManager::Instance();  // once the folder can be written again, the version check keeps it aside first
    EXPECT_EQ(Backups().size(), 1u);
    PlayALittle();
    SaveRun();
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Files::ReadAllBytes(backups[0]), Bytes({1, 2, 3}));
    QuitAndLaunch();
    EXPECT_TRUE(DataSerializer::HasKey("DeckManager", RUN));
}

TEST_F(SavingTest, AFileTheSystemRefusedToReadIsLeftWholeAndReadAgainAtTheNextLaunch) {
    using enum Files::Operation;
    using enum std::errc;
    struct Case {
        DataSerializer::SaveType store;
        Files::Operation operation;
        std::errc error;
    };
    for (const Case& refusal :
         {Case{RUN, READ, io_error}, Case{RUN, OPEN, too_many_files_open}, Case{RUN, STAT, permission_denied},
          Case{BASE, READ, io_error}, Case{BASE, OPEN, not_enough_memory}, Case{BASE, STAT, io_error}}) {
        SCOPED_TRACE(fmt::format("{} {}", refusal.store == RUN ? "run" : "profile", EnumName(refusal.operation)));
        PlayALittle();
        SaveRun();
        const fs::path file = DataSerializer::GetFilePath(0, refusal.store);
        const Bytes saved = Files::ReadAllBytes(file);
        QuitAndLaunch(FailOnce(refusal.operation, file, refusal.error));
        EXPECT_TRUE(DataSerializer::GetData(refusal.store).empty());
        EXPECT_EQ(DataSerializer::HasKey("DeckManager", RUN), refusal.store == BASE);
        EXPECT_EQ(TakeLogged("to be read again at the next launch"), 1);
        PlayALittle();
        SaveRun();  // the other store is written, and this one never
        EXPECT_GE(TakeLogged("could not be read at launch, and nothing is written over it"), 1);
        EXPECT_EQ(Files::ReadAllBytes(file), saved);
        EXPECT_THAT(Backups(), testing::IsEmpty());
        EXPECT_FALSE(IsCorruptionUntold());
        Saving::ShowSaveNotices(nullptr);
        EXPECT_EQ(TakeLogged("this time. It is left untouched"), 1);  // which says that it is not saved over
        EXPECT_EQ(TakeLogged("The game could not be saved"), 0);

        QuitAndLaunch();
        EXPECT_EQ(Files::ReadAllBytes(file), saved);
        EXPECT_TRUE(
            DataSerializer::HasKey(refusal.store == RUN ? "DeckManager" : "PersistentPlayerSaveData", refusal.store));
        EXPECT_NE(DataSerializer::File(refusal.store).GetState(), StoredFile::State::REFUSED);
    }
}

TEST_F(SavingTest, AFolderThatMayNotBeSearchedIsNoFolderWithoutSaves) {
    PlayALittle();
    SaveRun();
    const SavedFiles saved = SavedFiles::Read();
    {
        const ReadOnlyFolder unsearchable(fs::perms::none);
        DataSerializer::Setup();
        EXPECT_TRUE(DataSerializer::GetData(RUN).empty());
        EXPECT_TRUE(DataSerializer::GetData(BASE).empty());
        SaveRun();
    }
    EXPECT_EQ(TakeLogged("Permission denied. It is left as it is"), 2);
    EXPECT_EQ(TakeLogged("could not be read at launch"), 2);
    Saving::ShowSaveNotices(nullptr);
    EXPECT_EQ(TakeLogged("this time. It is left untouched"), 2);  // one for each file, which it names
    EXPECT_EQ(TakeLogged("The game could not be saved"), 0);      // and says that it is not saved over
    EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 2);

    QuitAndLaunch();
    EXPECT_EQ(SavedFiles::Read(), saved);
    EXPECT_TRUE(DataSerializer::HasKey("DeckManager", RUN));
    EXPECT_THAT(Profile()->UnlockedOrbs, testing::Contains("test_egg"));
}

TEST_F(SavingTest, AJointSaveWritesNeitherFileWhileOneLiesUnread) {
    PlayALittle();
    SaveRun();
    const SavedFiles saved = SavedFiles::Read();
    QuitAndLaunch(FailOnce(Files::Operation::READ, ProfileFile(), std::errc::io_error));
    SaveManager::Instance();
    RestoreRun();
    Profile();
    TakeUntoldWriteFailure();
    WinTheRun();
    // Told as the profile held back until the next launch, which no later save of this one tries again.
    TakeLogged("Could not save the game");
    Saving::ShowSaveNotices(nullptr);
    EXPECT_EQ(TakeLogged("What your profile gains now cannot be saved"), 1);
    const std::string journeyHeldBack =
        SaveNotices::Of("Menu/save_journey_held_back", "Menu/saved_run", {}, RunFile().string());
    EXPECT_EQ(TakeLogged(journeyHeldBack), 1);
    EXPECT_EQ(TakeLogged("The game could not be saved"), 0);
    EXPECT_TRUE(TakeUntoldWriteFailure());  // as the end of the run tells it
    // A journey begun afterwards does not write the run file alone either, as it waits for the win's save, and is told
    // so.
    SaveManager::Instance()->DeleteRunData();
    PlayALittle();
    SaveRun();
    TakeLogged("Could not save the game");
    Saving::ShowSaveNotices(nullptr);
    EXPECT_EQ(TakeLogged(journeyHeldBack), 1);
    EXPECT_EQ(TakeLogged("The game could not be saved"), 0);
    EXPECT_EQ(SavedFiles::Read(), saved);

    QuitAndLaunch();  // the run is still there to be won, and the profile is the one that was saved
    EXPECT_TRUE(DataSerializer::HasKey("DeckManager", RUN));
    EXPECT_THAT(Profile()->UnlockedOrbs, testing::Contains("test_egg"));
    EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), -1);
}

TEST_F(SavingTest, ASaveMakesItsTemporaryFileAfresh) {
    const fs::path profileFile = DataSerializer::GetFilePath(0, BASE);
    const fs::path temporary = profileFile.string() + ".tmp";
    const std::pair<const char*, std::function<void()>> leftovers[] = {
        {"a link to the run file", [&] { fs::create_symlink(RunFile().filename(), temporary); }},
        {"what a killed save left", [&] { Overwrite(temporary, Bytes(5000, 0x5a)); }},
    };
    for (const auto& [leftover, make] : leftovers) {
        SCOPED_TRACE(leftover);
        const Bytes savedRun = SaveAndRelaunchAfter(make);  // whose launch writes the profile
        EXPECT_EQ(Files::ReadAllBytes(RunFile()), savedRun);
        EXPECT_FALSE(Files::Exists(temporary));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(profileFile)));
        QuitAndLaunch();
        EXPECT_TRUE(DataSerializer::HasKey("DeckManager", RUN));
        EXPECT_THAT(Profile()->UnlockedOrbs, testing::Contains("test_egg"));
        EXPECT_FALSE(IsCorruptionUntold());
    }
}

TEST_F(SavingTest, ALaterVersionsProfileThatCannotBeCopiedIsNeverWrittenOver) {
    const Bytes written = WriteProfileWithStrangers(2);
    {
        const ReadOnlyFolder readOnly;
        DataSerializer::Setup();
    }
    EXPECT_EQ(TakeLogged("Could not keep " + ProfileFile().string() + " aside"), 1);
    PlayALittle();  // the folder can be written again, but no copy was made in this launch
    ladder->DedoruzurVictoryAchieved();
    SaveRun();
    EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Zizezeva), 7);
    EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), 9);
    EXPECT_EQ(Files::ReadAllBytes(ProfileFile()), written);
    const Bytes run = Files::ReadAllBytes(RunFile());
    {
        const DataSerializer::JointSave asOne;  // as a won run's end: nor does the run carry the profile to the disk
        SaveManager::Instance()->DeleteRunData();
        Profile()->SavePersistentData();
    }
    EXPECT_EQ(Files::ReadAllBytes(RunFile()), run);
    EXPECT_EQ(Files::ReadAllBytes(ProfileFile()), written);
    EXPECT_THAT(Backups(), testing::IsEmpty());
    EXPECT_GT(TakeLogged("Could not save the game"), 0);
    EXPECT_TRUE(TakeUntoldWriteFailure());  // the player hears that the game could not be saved

    QuitAndLaunch();  // the next launch makes the copy, and may then save
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Files::ReadAllBytes(backups[0]), written);
    EXPECT_EQ(TakeLogged("profile from a later version"), 2);
    Profile()->SavePersistentData();
    EXPECT_NE(Files::ReadAllBytes(ProfileFile()), written);
}

TEST_F(SavingTest, AWarningAboutADamagedSaveNamesTheFile) {
    Overwrite(RunFile(), NodeBytes::Encode(Node::Parse("MapController: { type: Nobody }", "stored")));
    DataSerializer::LoadFile(RUN);
    EXPECT_EQ(TakeLogged(RunFile().string() + " is damaged: \"Nobody\" is no kind of record"), 1);
    EXPECT_TRUE(IsCorruptionUntold());
    Saving::ShowSaveNotices(nullptr);  // with no panel to tell it, the log names the file and its copy
    EXPECT_EQ(
        TakeLogged(fmt::format("Save data was corrupted. The previous save data was backed up and a new save file "
                               "will be created: {} is kept as {}",
                               RunFile().string(), SaveNotices::NewestCopy(RunFile(), "_bak"))),
        1);
}

TEST_F(SavingTest, EveryTruncationTakesTheRecoveryRoad) {
    PlayALittle();
    SaveRun();
    for (Bytes bytes = Files::ReadAllBytes(RunFile()); bytes.size() > 1;) {
        bytes.pop_back();
        ASSERT_FALSE(LoadsOrRecovers(bytes)) << bytes.size();
    }
}

TEST_F(SavingTest, RandomMutationsLoadOrTakeTheRecoveryRoad) {
    constexpr int CHECKSUM_SIZE = 4;
    PlayALittle();
    SaveRun();
    const Bytes saved = Files::ReadAllBytes(RunFile());
    const int size = static_cast<int>(saved.size());
    int loaded = 0;
    for (int round = 0; round < 10'000 && !HasFailure(); ++round) {
        Bytes bytes = saved;
        for (int change = Random::Range(1, 4); change > 0; --change)
            bytes[Random::Range(0, size)] ^= 1 << Random::Range(0, 8);
        if (round % 4 != 0) {  // most get a true checksum, and so reach the decoder and the records
            const auto checksum = crc32(0, bytes.data(), size - CHECKSUM_SIZE);
            for (int i = 0; i < CHECKSUM_SIZE; ++i)
                bytes[size - 1 - i] = static_cast<std::uint8_t>(checksum >> (8 * i));
        }
        loaded += LoadsOrRecovers(bytes);
    }
    EXPECT_GT(loaded, 100);
}

TEST_F(SavingTest, ADamagedProfileNeverStopsALaunch) {
    constexpr int CHECKSUM_SIZE = 4;
    PlayALittle();
    SaveRun();
    AchievementManager::Grant(AchievementId::CLEAR_PEGBOARD);
    const fs::path profileFile = DataSerializer::GetFilePath(0, BASE);
    const Bytes saved = Files::ReadAllBytes(profileFile);
    const int size = static_cast<int>(saved.size());
    std::mt19937 damage(5);  // each launch starts the game's own generator afresh
    const auto upTo = [&](int end) { return std::uniform_int_distribution(0, end - 1)(damage); };
    int restored = 0;
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        Bytes bytes = saved;
        for (int change = 1 + upTo(3); change > 0; --change) bytes[upTo(size)] ^= 1 << upTo(8);
        const auto checksum = crc32(0, bytes.data(), size - CHECKSUM_SIZE);
        for (int i = 0; i < CHECKSUM_SIZE; ++i) bytes[size - 1 - i] = static_cast<std::uint8_t>(checksum >> (8 * i));
        Overwrite(profileFile, bytes);
        QuitAndLaunch();
        SaveManager::Instance();
        Profile();
        const bool isSetAside = IsCorruptionUntold(), isReplaced = TakeLogged("Error loading save data!") > 0;
        const bool isRestored = !isSetAside && !isReplaced;
        restored += isRestored && AchievementManager::IsUnlocked(AchievementId::CLEAR_PEGBOARD);
        ladder->SetRunDedoruzurLevelAndClass(3, Class::Zizezeva);
        ladder->DedoruzurVictoryAchieved();
        Profile()->SavePersistentData();
        AchievementManager::Grant(AchievementId::DEFEAT_MOLE_BOSS);
        EXPECT_TRUE(AchievementManager::IsUnlocked(AchievementId::DEFEAT_MOLE_BOSS));
        EXPECT_GE(Profile()->DedoruzurLevels.at(Class::Zizezeva), 3);
        TakeLogged("later version of the game");  // a changed version number is read as a save from a later game
        EXPECT_THAT(Errors(), testing::IsEmpty()) << round;
        ClearLog();
        for (const auto& backup : Backups()) fs::remove(backup);
    }
    EXPECT_GT(restored, 5);
}

TEST_F(SavingTest, AbsurdValuesGiveAPlayableRun) {
    const auto noClass = static_cast<Class>(INT_MAX);
    const auto noEffect = static_cast<RelicEffect>(-7);
    DeckManager::DeckManagerSaveData orbs;
    orbs.PrefabNames = {"../../Chert1", "", "Panel", "Chert2"};
    orbs.Class = noClass;
    orbs.Save();
    Relics::RelicManager::RelicManagerSaveData owned;
    owned.Relics = {{noEffect, INT_MIN}, {REFRESH_BUFF, INT_MAX}, {REFRESH_BUFF, -1}, {NONE, 0}};
    owned.RelicCountdowns = {{REFRESH_BUFF, INT_MAX}, {noEffect, 0}, {LIFESTEAL_PEG_HITS, INT_MIN}};
    owned.CommonRelicPool = {{noEffect, LONGER_AIMER, LONGER_AIMER}};
    owned.SelectedClass = noClass;
    owned.Save();
    HealthRecord(3e38f, -1).Save();
    Dedoruzur::DedoruzurManagerSaveData(INT_MAX, noClass).Save();
    Saving::PersistentSaveData profile;
    profile.DedoruzurLevels = {INT_MIN, INT_MAX, 2};
    profile.UnlockedRelics = {noEffect};
    profile.Save();
    SaveManager::SaveBase();
    SaveManager::SaveRun();
    QuitAndLaunch();
    RestoreRun();

    EXPECT_EQ(TakeLogged("not found when loading deck!"), 3);
    EXPECT_THAT(NamesOf(), ElementsAre("Chert2"));
    EXPECT_THAT(relics->OwnedRelics(), ElementsAre(RelicWith(REFRESH_BUFF)));
    EXPECT_EQ(relics->RemainingCountdown(REFRESH_BUFF), 4);
    EXPECT_THAT(relics->GetMultipleRelicsOfRarity(2, RelicRarity::COMMON),
                ElementsAre(RelicWith(LONGER_AIMER), relics->consolationPrize));
    HealthRecord(NAN, INFINITY).ApplyTo(*health, *maxHealth);
    EXPECT_EQ(health->Value(), 100);
    EXPECT_EQ(maxHealth->Value(), 100);
    ladder->DedoruzurVictoryAchieved();
    using testing::Pair;
    EXPECT_THAT(Profile()->DedoruzurLevels, ElementsAre(Pair(Class::Nubbin, 15), Pair(Class::Ravorare, 15),
                                                        Pair(Class::Zizezeva, 2), Pair(Class::Dazirozeva, -1)));
    const auto purse = Currency::CurrencyManager::Instance();
    purse->AddGold(INT_MAX);
    purse->AddGold(1);
    EXPECT_TRUE(purse->CanAfford(1));
}

TEST_F(SavingTest, TheCopyOfAProfileThatCannotBeRestoredIsTheFileAsTheLaunchReadIt) {
    DataSerializer::Save(SaveManager::SaveVersionKey, SaveManager::SaveVersion(0, 9), BASE);
    HealthRecord(30, 100).Save();  // a run record in the profile, which the migration of an older profile deletes
    DataSerializer::GetData(BASE)["PlayerHealthController"] = DataSerializer::GetData(RUN).at("PlayerHealthController");
    Saving::PersistentSaveData().Save();  // without its ladder levels
    SaveManager::SaveBase();
    const Bytes written = Files::ReadAllBytes(ProfileFile());

    QuitAndLaunch();
    SaveManager::Instance();  // which migrates the profile and writes it
    EXPECT_NE(Files::ReadAllBytes(ProfileFile()), written);
    Profile();
    EXPECT_EQ(TakeLogged("Error loading save data!"), 1);
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Files::ReadAllBytes(backups[0]), written);
}

TEST_F(SavingTest, AJointSaveThatALaterVersionBeganIsLeftToIt) {
    // The profile beside it is this version's, or the later one's too, as that version wrote it before the run.
    for (const int profileVersion : {1, 2}) {
        SCOPED_TRACE(profileVersion);
        for (const auto& file : fs::directory_iterator(DataFolder())) fs::remove(file);
        QuitAndLaunch();
        PlayALittle();
        DataSerializer::Save(SaveManager::SaveVersionKey, SaveManager::SaveVersion(profileVersion, 0), BASE);
        SaveRun();
        // What a later version leaves when the end of its process cuts a joint save short: its run carries the
        // profile.
        DataSerializer::Save(SaveManager::SaveVersionKey, SaveManager::SaveVersion(2, 0), RUN);
        for (const auto& [key, record] : DataSerializer::GetData(BASE)) {
            DataSerializer::GetData(RUN)["Profile/" + key] = record;
        }
        SaveManager::SaveRun();
        const SavedFiles left = SavedFiles::Read();

        QuitAndLaunch();
        SaveManager::Instance();
        EXPECT_EQ(TakeLogged("a later version of the game began"), 1);
        TakeLogged("profile from a later version");
        PlayALittle();
        Profile()->SetOrbUnlocked("test_glass");
        SaveRun();
        EXPECT_EQ(SavedFiles::Read(), left);
        EXPECT_EQ(TakeLogged("could not be kept aside"), 0);
        EXPECT_GT(TakeLogged(" is kept as a later version of the game left it, until the next launch"), 0);
        TakeLogged("Could not save the game");
        Saving::ShowSaveNotices(nullptr);
        // The one notice tells of both files, and that neither is saved over.
        EXPECT_EQ(TakeLogged("was saving your journey under way and your profile when it stopped"), 1);
        EXPECT_EQ(TakeLogged("There is no panel to say so"), 0);
        // Only a later version's profile is copied, as it was read.
        const auto backups = Backups();
        ASSERT_EQ(backups.size(), profileVersion > 1 ? 1u : 0u);
        for (const auto& backup : backups) EXPECT_EQ(Files::ReadAllBytes(backup), left.profile);
    }
}

TEST_F(SavingTest, NothingIsWrittenThatLaunchOverWhatALaterVersionMayStillBeSaving) {
    struct Case {
        const char* what;
        /// The later version's run carries its profile, which that version had not written yet.
        bool isJointSaveWithoutProfile;
    };
    for (const Case& left : {Case{"its joint save, with no profile beside the run", true},
                             Case{"its profile, beside a run that could not be read", false}}) {
        SCOPED_TRACE(left.what);
        for (const auto& file : fs::directory_iterator(DataFolder())) fs::remove(file);
        QuitAndLaunch();
        PlayALittle();
        DataSerializer::Save(SaveManager::SaveVersionKey, SaveManager::SaveVersion(2, 0), BASE);
        SaveRun();
        if (left.isJointSaveWithoutProfile) {
            DataSerializer::Save(SaveManager::SaveVersionKey, SaveManager::SaveVersion(2, 0), RUN);
            for (const auto& [key, record] : DataSerializer::GetData(BASE)) {
                DataSerializer::GetData(RUN)["Profile/" + key] = record;
            }
            SaveManager::SaveRun();
            fs::remove(ProfileFile());
        }
        const auto profileAsItLies = [] {
            return fs::exists(ProfileFile()) ? std::optional(Files::ReadAllBytes(ProfileFile())) : std::nullopt;
        };
        const Bytes run = Files::ReadAllBytes(RunFile());
        const std::optional<Bytes> profile = profileAsItLies();

        QuitAndLaunch(left.isJointSaveWithoutProfile
                          ? Files::Fault{}
                          : FailOnce(Files::Operation::READ, RunFile(), std::errc::io_error));
        SaveManager::Instance();
        PlayALittle();
        Profile()->SetOrbUnlocked("test_glass");
        SaveRun();
        EXPECT_EQ(Files::ReadAllBytes(RunFile()), run);
        EXPECT_EQ(profileAsItLies(), profile);
        EXPECT_GT(TakeLogged("Could not save the game"), 0);
        ClearLog();
    }
}

TEST_F(SavingTest, AWinBesideARunFileLeftAsItLiesReachesTheProfile) {
    struct Case {
        const char* what;
        bool isDamaged;
    };
    for (const Case& left :
         {Case{"a run file refused at launch", false}, Case{"a damaged run file that cannot be moved", true}}) {
        SCOPED_TRACE(left.what);
        for (const auto& file : fs::directory_iterator(DataFolder())) fs::remove(file);
        QuitAndLaunch();
        PlayALittle();
        SaveRun();
        if (left.isDamaged) Overwrite(RunFile(), {1, 2, 3});
        const Bytes run = Files::ReadAllBytes(RunFile());
        const Files::Fault neverMoved = [](Files::Operation operation, const Files::Path& path) {
            const bool isMove = operation == Files::Operation::RENAME && path == RunFile();
            return isMove ? std::make_error_code(std::errc::permission_denied) : std::error_code{};
        };
        QuitAndLaunch(left.isDamaged ? neverMoved : FailOnce(Files::Operation::READ, RunFile(), std::errc::io_error));
        PlayALittle();  // a new run, whose saves the run file never takes
        SaveRun();
        WinTheRun();  // as the new run is won
        EXPECT_FALSE(DataSerializer::HasUntoldJointSaveFailure());
        EXPECT_EQ(Files::ReadAllBytes(RunFile()), run);
        ClearLog();

        QuitAndLaunch();
        EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), 9);
        EXPECT_EQ(DataSerializer::HasKey("DeckManager", RUN), !left.isDamaged);  // the run that the file held
        ClearLog();
    }
}

TEST_F(SavingTest, AJointSaveFinishedAtLaunchLeavesTheRunFileToItsOwnSaves) {
    PlayALittle();
    SaveRun();
    ASSERT_TRUE(KillAtReplacement(2, [this] { WinTheRun(); }));  // cut short once the run file carries the win
    QuitAndLaunch();                                             // which finishes it
    const Bytes run = Files::ReadAllBytes(RunFile());
    HealthRecord(3, 30).Save();  // a change to the run, in memory alone
    SaveManager::SaveBase();
    EXPECT_EQ(Files::ReadAllBytes(RunFile()), run);
}

TEST_F(SavingTest, AProfileRefusedAtLaunchIsNeitherCopiedNorWrittenOverForARecordTheRunCarries) {
    PlayALittle();
    SaveRun();
    // The run file carries a profile record that cannot be restored, as the part of a joint save that it holds.
    DataSerializer::GetData(RUN)[std::string("Profile/") + Saving::PersistentPlayerData::SAVE_KEY] =
        std::make_shared<Saving::PersistentSaveData>();
    SaveManager::SaveRun();
    const SavedFiles saved = SavedFiles::Read();

    QuitAndLaunch(FailOnce(Files::Operation::READ, ProfileFile(), std::errc::io_error));
    SaveManager::Instance();
    Profile();  // which finds the record unusable, and would copy the profile aside before starting it afresh
    EXPECT_EQ(DataSerializer::File(BASE).GetState(), StoredFile::State::REFUSED);
    EXPECT_EQ(Files::ReadAllBytes(ProfileFile()), saved.profile);
    EXPECT_THAT(Backups(), testing::IsEmpty());
    ClearLog();
}

TEST_F(SavingTest, EachFileLeftInPlaceIsToldByItsOwnNotice) {
    Overwrite(RunFile(), {1, 2, 3});
    Overwrite(ProfileFile(), {4, 5, 6});
    {
        const ReadOnlyFolder readOnly;
        DataSerializer::Setup();
    }
    TakeLogged("Could not keep");
    Saving::ShowSaveNotices(nullptr);
    for (const auto& [file, path] :
         {std::pair{"Menu/saved_run", RunFile()}, std::pair{"Menu/saved_profile", ProfileFile()}}) {
        EXPECT_EQ(TakeLogged(SaveNotices::Of("Menu/save_data_unreadable", file, {}, path.string())), 1) << file;
    }
}

TEST_F(SavingTest, ANewRunThatCannotBeSavedOverARunLeftUnreadIsTold) {
    PlayALittle();
    SaveRun();
    const Bytes saved = Files::ReadAllBytes(RunFile());
    QuitAndLaunch(FailOnce(Files::Operation::READ, RunFile(), std::errc::io_error));
    SaveManager::Instance();  // as the menu makes it: the version goes into the run, which is not written over
    Saving::ShowSaveNotices(nullptr);
    EXPECT_EQ(TakeLogged("this time. It is left untouched"), 1);
    EXPECT_EQ(TakeLogged("The game could not be saved"), 0);
    DataSerializer::MarkTold();  // as the menu's panel tells it

    PlayALittle();  // a new run, saved on its map
    SaveRun();
    EXPECT_EQ(TakeLogged("Could not save the game"), 1);
    Saving::ShowSaveNotices(nullptr);
    EXPECT_EQ(TakeLogged(SaveNotices::Of("Menu/save_run_held_back", "Menu/saved_run", {}, RunFile().string())), 1);
    EXPECT_EQ(TakeLogged("The game could not be saved"), 0);
    DataSerializer::MarkTold();  // as the map's panel tells it
    SaveRun();                   // the same stretch, told already
    TakeLogged("Could not save the game");
    Saving::ShowSaveNotices(nullptr);
    EXPECT_EQ(TakeLogged("There is no panel to say so"), 0);
    EXPECT_EQ(Files::ReadAllBytes(RunFile()), saved);
}

TEST_F(SavingTest, WhatThePlayerGainsWhileTheRunLiesUnreadOutlivesTheJointSaveItCarries) {
    PlayALittle();
    SaveRun();
    ASSERT_TRUE(KillAtReplacement(2, [this] { WinTheRun(); }));  // cut short once the run file carries the win
    QuitAndLaunch(FailOnce(Files::Operation::READ, RunFile(), std::errc::io_error));
    TakeLogged("to be read again at the next launch");
    EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), -1);  // the win lies in the run file, unread
    Profile()->SetOrbUnlocked("test_glass");
    Profile()->SavePersistentData();

    QuitAndLaunch();  // which finds the joint save, and the profile saved after it
    EXPECT_EQ(TakeLogged("keeps what it gained"), 1);
    EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), 9);
    EXPECT_THAT(Profile()->UnlockedOrbs, testing::Contains("test_glass"));
    EXPECT_FALSE(DataSerializer::HasKey("DeckManager", RUN));
    QuitAndLaunch();  // and the next one finds both in the profile alone
    EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), 9);
    EXPECT_THAT(Profile()->UnlockedOrbs, testing::Contains("test_glass"));
}

TEST_F(SavingTest, WhatThePlayerGainedWhileTheRunLayUnreadIsKeptWhateverTheClocksSay) {
    using namespace std::chrono_literals;
    /// How the launch that finishes the joint save finds the files' times.
    struct Clock {
        const char* name;
        /// How far the run file's time is set ahead of the profile's, if at all.
        std::optional<fs::file_time_type::duration> runAhead;
        bool isTimeHidden = false;
    };
    for (const Clock& clock : {Clock{"as they were written", std::nullopt}, Clock{"an hour ahead at the win", 1h},
                               Clock{"both writes in one tick", 0s}, Clock{"no time told", std::nullopt, true}}) {
        SCOPED_TRACE(clock.name);
        for (const fs::path& file : {RunFile(), ProfileFile()}) fs::remove(file);
        QuitAndLaunch();
        PlayALittle();  // which unlocks two orbs and three relics, still to show
        SaveRun();
        ASSERT_TRUE(KillAtReplacement(2, [this] {  // a won run's end, cut short once the run file carries the win
            const DataSerializer::JointSave asOne;
            SaveManager::Instance()->DeleteRunData();
            ladder->DedoruzurVictoryAchieved();
            Profile()->SetRelicUnlocked(CRIT_PIT);
            Profile()->SavePersistentData();
        }));

        QuitAndLaunch(FailOnce(Files::Operation::READ, RunFile(), std::errc::io_error));
        TakeLogged("to be read again at the next launch");
        Profile()->SetRelicUnlocked(CRIT_PIT);  // found again in another run
        EXPECT_TRUE(AchievementManager::Grant(AchievementId::CLEAR_PEGBOARD));
        Profile()->QueuedOrbUnlocks.clear();  // whose summary showed all that was still to show
        Profile()->QueuedRelicUnlocks.clear();
        Profile()->SetOrbUnlocked("test_glass");  // and one more, still to show
        Profile()->SavePersistentData();
        if (clock.runAhead) fs::last_write_time(RunFile(), fs::last_write_time(ProfileFile()) + *clock.runAhead);

        QuitAndLaunch(clock.isTimeHidden ? HideTheTimeOf(ProfileFile()) : Files::Fault{});
        EXPECT_EQ(TakeLogged("keeps what it gained"), 1);
        for (const char* launch : {"finishing the joint save", "after it"}) {
            SCOPED_TRACE(launch);
            EXPECT_EQ(Profile()->DedoruzurLevels.at(Class::Ravorare), 9);
            EXPECT_THAT(Profile()->UnlockedOrbs, testing::IsSupersetOf({"stone", "test_egg", "test_glass"}));
            EXPECT_THAT(Profile()->QueuedOrbUnlocks, ElementsAre("test_glass"));  // the others were shown already
            EXPECT_THAT(Profile()->UnlockedRelics, testing::Contains(CRIT_PIT));
            EXPECT_THAT(Profile()->QueuedRelicUnlocks, testing::IsEmpty());  // as was each of these
            EXPECT_TRUE(AchievementManager::IsUnlocked(AchievementId::CLEAR_PEGBOARD));
            EXPECT_FALSE(DataSerializer::HasKey("DeckManager", RUN));
            QuitAndLaunch();
        }
    }
}

}  // namespace
