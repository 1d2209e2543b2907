/*
 * Plays a run as far as the map after its first room, keeps the bytes of its file, and then
 * launches again and again over altered copies of it. For a case, the kept bytes go back into the
 * run file, the store is loaded from them, one change is made there, and the game's own save
 * writes the result. Launch then acts as the player would from the main menu and sorts what
 * happens into an Ending, which the test compares with the one its case expects. The kept bytes,
 * the run store and the run file are shared by the cases, so a case must be written before it is
 * launched.
 */
#include <climits>
#include <cmath>

#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/text/Text.h"
#include "playtest/players/Player.h"
#include "playtest/players/Sight.h"
#include "run/data/FloatVariable.h"
#include "run/deck/DeckManagerSaveData.h"
#include "run/health/PlayerHealthController.h"
#include "run/ladder/DedoruzurManagerSaveData.h"
#include "run/relics/RelicManagerSaveData.h"
#include "run/saving/SaveManager.h"
#include "run/startup/Launch.h"
#include "support/GameTest.h"
#include "support/SaveNotices.h"
#include "world/map/MapSaveData.h"

namespace {

namespace fs = std::filesystem;
using ToolBox::Serialization::DataSerializer;
using enum DataSerializer::SaveType;
using HealthRecord = Battle::PlayerHealthController::PlayerStatsSaveData;
using NodeRecord = Worldmap::MapNodeSaveData;
using Map::MapControllerSaveData;
using Map::RemainingNodesSaveData;

/// How a launch over a changed run ends.
enum class Ending {
    /// The menu offers no run to continue, and says why.
    SET_ASIDE,
    /// Continue leads back to the menu, which says why and offers a new run.
    BACK_TO_MENU,
    /// The run goes on into its next room.
    PLAYS_ON,
    /// Anything else: a screen that never changes.
    STUCK,
};

using StoreChange = std::function<void(DataSerializer::Store&)>;

/// A change to one record of the store.
template <class T>
StoreChange Change(std::string key, std::function<void(T&)> change) {
    // Both captures are copies, because the change is kept in a table of cases and runs long after
    // this call has returned.
    return [key, change](DataSerializer::Store& store) {
        // The store hands out const records, so a copy is changed and saved back. The key must be
        // in the store, as at() throws otherwise, and its record must be a T.
        auto record = *std::dynamic_pointer_cast<const T>(store.at(key));
        change(record);
        DataSerializer::Save(key, record, RUN);
    };
}

/// A run saved by the real game on its map after the first room, and launched again with one record changed through
/// the store.
class RestoreTest : public GameTest {
protected:
    static fs::path RunFile() { return DataSerializer::GetFilePath(0, RUN); }

    /// Saves a run on the map after its first room, and keeps its file.
    void SaveARun() {
        LaunchGame();
        ASSERT_TRUE(player.StartRun());
        ASSERT_TRUE(player.PlayUntil([] {
            // Asked again at each step of play. The record may not exist yet, and while it still
            // names the starting node the first room has not been left behind.
            const auto run = DataSerializer::Load<MapControllerSaveData>(MapControllerSaveData::KEY, RUN);
            return run && run->PreviousNodeName != MapControllerSaveData::STARTING_NODE;
        }));
        // Later launches move or rewrite the run file, so the cases start from this copy and not
        // from the disk.
        saved = Files::ReadAllBytes(RunFile());
    }

    /// Writes the saved run with a change made to its store, as the game writes it.
    void WriteChanged(const StoreChange& change) const {
        // Starting from the kept bytes stops changes from adding up: the second case would
        // otherwise still carry the wrong value of the first. The store must then be loaded before
        // the change, or the change would land on whatever the last launch left in memory.
        Files::WriteAllBytes(RunFile(), saved);
        DataSerializer::LoadFile(RUN);
        change(DataSerializer::GetData(RUN));
        SaveManager::SaveRun();
    }

    /// Whether the data folder holds those bytes beside the run's own file, and the run's file no longer does.
    bool WasSetAside(const Bytes& bytes) const {
        bool isAside = false;
        for (const auto& file : fs::directory_iterator(DataFolder())) {
            // Found by content and not by name, so a copy that differs in a single byte does not
            // count.
            if (file.path() != RunFile() && Files::ReadAllBytes(file.path()) == bytes) isAside = true;
        }
        // A copy alone is not enough: if the run file still held the same bytes, the next launch
        // would meet the same unusable run.
        return isAside && Files::ReadAllBytes(RunFile()) != bytes;
    }

    /// The notice of a run that was set aside, as damaged or as one the game cannot go on from, and where it is.
    static bool ShowsTheNotice() {
        const auto yes = Sight::Control("YesButton");
        const auto question = Scenes::FindNamed("Question");
        // A panel counts only with both its button and its text, as the callers go on to press
        // that button.
        if (!yes || !question) return false;
        const std::string copy = SaveNotices::NewestCopy(RunFile(), "_bak");
        const std::string told = question->Get<Text>()->GetText();
        // Builds the whole text expected for one reason, including the name of the newest copy, so
        // a notice that names another file does not match.
        const auto notice = [&copy](const char* term) {
            return SaveNotices::Panel({SaveNotices::Of(term, "Menu/saved_run", copy)}, RunFile().parent_path());
        };
        return told == notice("Menu/save_data_unusable") || told == notice("Menu/save_data_corrupted");
    }

    static bool IsInARoom() {
        for (const char* room : {"Battle", "TextScenario", "Treasure", "ShopScenario", "PegMinigame"}) {
            if (Sight::IsInScene(room)) return true;
        }
        return false;
    }

    /// Launches over the run file as it stands, with that content added to the game's.
    Ending Launch(std::string_view content = {}) {
        // The order matters: content is added after the relaunch and before the game starts, so
        // that it is there when the saved deck is judged.
        Relaunch();
        if (!content.empty()) AddContent(content);
        LaunchGame();
        if (!StepUntil([] { return Sight::IsInScene("MainMenu"); })) return Ending::STUCK;
        Advance(1);
        player.GetHands().PickUpDevice();
        // A notice already in the menu means that the run was refused at launch. Once it is
        // dismissed, Continue must be gone; a run that was refused and is still on offer counts as
        // STUCK.
        if (ShowsTheNotice()) {
            player.PressWhenShown("YesButton");
            Advance(0.5f);
            return Sight::Control("Continue") ? Ending::STUCK : Ending::SET_ASIDE;
        }
        // The menu has to be left first. Otherwise the next wait, which also accepts the main
        // menu, would end at once on the menu that is still showing.
        if (!player.PressWhenShown("Continue") || !StepUntil([] { return !Sight::IsInScene("MainMenu"); })) {
            return Ending::STUCK;
        }
        // Ends at whichever comes first, a room or the menu again. It has a limit of its own, 40,
        // where the other waits here use the default.
        if (!StepUntil([] { return IsInARoom() || Sight::IsInScene("MainMenu"); }, 40)) return Ending::STUCK;
        if (IsInARoom()) return Ending::PLAYS_ON;
        Advance(1);
        // Falling back to the menu without a word is as bad as a frozen screen, so it is STUCK
        // too.
        if (!ShowsTheNotice()) return Ending::STUCK;
        player.PressWhenShown("YesButton");
        Advance(0.5f);
        // The way out must be open: no Continue for the refused run, and a Play button to begin a
        // new one.
        return Sight::Control("Continue") || !Sight::Control("Play") ? Ending::STUCK : Ending::BACK_TO_MENU;
    }

    Player player{*this, Hands::Device::MOUSE, Player::Style::CAREFUL, 1};
    // The unchanged run file, filled by SaveARun and only read after that.
    Bytes saved;
};

TEST_F(RestoreTest, ARunWithAValueItMayNotHoldIsSetAsideOrPlaysOnNeverStuck) {
    using Map::MapDataType;
    using Worldmap::RoomState;
    using Worldmap::RoomType;
    using Ladder = Dedoruzur::DedoruzurManagerSaveData;
    using Deck = DeckManager::DeckManagerSaveData;
    using RelicRecord = Relics::RelicManager::RelicManagerSaveData;
    // ROOT is the room whose record most room cases change. LAST serves twice: as a previous room
    // that leads nowhere, and as the room whose boss index is changed.
    constexpr auto ROOT = "Forest1a", LAST = "ForestLair", MAP = MapControllerSaveData::KEY;
    const auto map = [](std::function<void(MapControllerSaveData&)> change) { return Change(MAP, change); };
    const auto node = [](const char* name, std::function<void(NodeRecord&)> change) { return Change(name, change); };
    const auto pool = [](std::function<void(RemainingNodesSaveData&)> change) {
        return Change(RemainingNodesSaveData::KeyOf("RandomBattles"), change);
    };
    // Sets both values at once, since the cases are about how they relate: health(500, 100) is a
    // current value above its own maximum.
    const auto health = [](float health, float maxHealth) {
        return Change<HealthRecord>(HealthRecord::KEY, [=](HealthRecord& record) {
            record.PlayerHealth = health;
            record.PlayerMaxHealth = maxHealth;
        });
    };
    struct Case {
        const char* what;
        StoreChange change;
        Ending ending;
    };
    // Indexes show the pattern best: 99 is past the end and the run plays on, while a scenery of
    // -1 or a boss of -5 gets it set aside. An unknown enum value of 99 in a room or a pool is
    // refused, but in the deck's class it is not. Only the previous room with no way on passes the
    // launch and fails after Continue.
    const Case cases[] = {
        {"no scene", map([](auto& run) { run.SceneName = ""; }), Ending::SET_ASIDE},
        {"an unknown scene", map([](auto& run) { run.SceneName = "Nowhere"; }), Ending::SET_ASIDE},
        {"a scene that is no map", map([](auto& run) { run.SceneName = "Battle"; }), Ending::SET_ASIDE},
        {"an unknown previous room", map([](auto& run) { run.PreviousNodeName = "Attic"; }), Ending::PLAYS_ON},
        {"a previous room with no way on", map([](auto& run) { run.PreviousNodeName = LAST; }), Ending::BACK_TO_MENU},
        {"a branch beyond the last", map([](auto& run) { run.ChosenNextNodeIndex = 99; }), Ending::PLAYS_ON},
        {"a scenery beyond the last", map([](auto& run) { run.BackgroundIndex = 99; }), Ending::PLAYS_ON},
        {"a scenery before the first", map([](auto& run) { run.BackgroundIndex = -1; }), Ending::SET_ASIDE},
        {"gold below nothing", map([](auto& run) { run.GoldAmount = -50; }), Ending::SET_ASIDE},
        {"a floor below the first", map([](auto& run) { run.FloorCount = INT_MIN; }), Ending::SET_ASIDE},
        {"a room state of 99", node(ROOT, [](auto& room) { room.RoomStatus = RoomState(99); }), Ending::SET_ASIDE},
        {"a room type of 99", node(ROOT, [](auto& room) { room.RoomType = RoomType(99); }), Ending::SET_ASIDE},
        {"a contents type of 99", node(ROOT, [](auto& room) { room.MapDataType = MapDataType(99); }),
         Ending::SET_ASIDE},
        {"unknown contents", node(ROOT, [](auto& room) { room.MapDataName = "Nowhere"; }), Ending::PLAYS_ON},
        {"a boss beyond the last", node(LAST, [](auto& room) { room.SelectedBossIndex = 99; }), Ending::PLAYS_ON},
        {"a boss before none", node(LAST, [](auto& room) { room.SelectedBossIndex = -5; }), Ending::SET_ASIDE},
        {"every room removed",
         [](DataSerializer::Store& store) {
             // Picks the rooms by record type, whatever their keys; for other records the cast
             // gives null and they stay.
             std::erase_if(store,
                           [](const auto& entry) { return std::dynamic_pointer_cast<const NodeRecord>(entry.second); });
         },
         Ending::PLAYS_ON},
        {"every pool emptied",
         [](DataSerializer::Store& store) {
             // Each emptied list is saved under the key it was found by, so the loop replaces
             // records and adds none to the map it is walking.
             for (auto& [key, record] : store) {
                 if (const auto list = std::dynamic_pointer_cast<const RemainingNodesSaveData>(record)) {
                     auto emptied = *list;
                     emptied.MapNameList.clear();
                     DataSerializer::Save(key, emptied, RUN);
                 }
             }
         },
         Ending::PLAYS_ON},
        {"a pool of 99", pool([](auto& list) { list.MapType = MapDataType(99); }), Ending::SET_ASIDE},
        {"a pool of unknown names", pool([](auto& list) {
             list.MapNameList = {"Nowhere", ""};
         }),
         Ending::PLAYS_ON},
        {"health that is no number", health(NAN, NAN), Ending::PLAYS_ON},
        {"health beyond all bounds", health(3e38f, 3e38f), Ending::PLAYS_ON},
        {"health below nothing", health(-5, -1), Ending::PLAYS_ON},
        {"health above its maximum", health(500, 100), Ending::PLAYS_ON},
        {"a deck of unknown orbs",
         Change<Deck>(Deck::KEY,
                      [](auto& deck) {
                          deck.PrefabNames = {"Nowhere", ""};
                      }),
         Ending::SET_ASIDE},
        {"a deck of a class of 99",
         Change<Deck>(Deck::KEY, [](auto& deck) { deck.Class = Nubbin::ClassSystem::Class(99); }), Ending::PLAYS_ON},
        {"relics of unknown effects",
         Change<RelicRecord>(RelicRecord::KEY,
                             [](auto& relics) {
                                 // One unknown effect is paired with the smallest int here and
                                 // with the largest in the countdowns, so both ends of the range
                                 // are met in one launch.
                                 relics.Relics = {{Relics::RelicEffect(-7), INT_MIN}};
                                 relics.RelicCountdowns = {{Relics::RelicEffect(-7), INT_MAX}};
                             }),
         Ending::PLAYS_ON},
        {"a ladder beyond the top", Change<Ladder>(Ladder::KEY, [](auto& ladder) { ladder.DedoruzurLevel = INT_MAX; }),
         Ending::PLAYS_ON},
    };
    SaveARun();
    for (const Case& run : cases) {
        SCOPED_TRACE(run.what);
        WriteChanged(run.change);
        // Read before the launch, which may move the file away; these are the bytes that
        // WasSetAside looks for.
        const Bytes written = Files::ReadAllBytes(RunFile());
        EXPECT_EQ(Launch(), run.ending);
        // SET_ASIDE and BACK_TO_MENU both owe the player a copy of the run.
        if (run.ending != Ending::PLAYS_ON) {
            EXPECT_TRUE(WasSetAside(written));
        } else {
            const float health = Content::Get<FloatVariable>("PlayerHealth")->Value();
            const float maxHealth = Content::Get<FloatVariable>("PlayerMaxHealth")->Value();
            // A run that plays on must have mended its health. NAN fails because every comparison
            // with it is false, 3e38 fails the bound of 1e4, and 500 of 100 fails unless one of
            // the two was adjusted.
            EXPECT_TRUE(health > 0 && health <= maxHealth && maxHealth < 1e4f) << health << "/" << maxHealth;
        }
        // Errors logged over one changed run are expected and must not be carried into the next
        // case.
        ClearLog();
    }
}

// Here the wrong part is the content and not the save: the deck names an orb whose template is
// broken. An unreadable field costs one logged error and the run goes on, while a missing base
// gets the run set aside.
TEST_F(RestoreTest, AnOrbThatTheContentCannotBuildStopsNoLaunch) {
    using Deck = DeckManager::DeckManagerSaveData;
    struct Case {
        const char* what;
        std::string_view content;
        Ending ending;
        /// The content error that the continued run logs as it builds the orb.
        const char* logged;
    };
    const Case cases[] = {
        {"a field it cannot read", "templates: { Crumbled: { base: Stone1, components: { Attack: { Level: lots } } } }",
         Ending::PLAYS_ON, "added:1: expected a whole number, not \"lots\""},
        {"a base that is not there", "templates: { Crumbled: { base: Nowhere, group: Prefabs/Orbs } }",
         Ending::SET_ASIDE, nullptr},
    };
    SaveARun();
    for (const Case& orb : cases) {
        SCOPED_TRACE(orb.what);
        // Its first orb, so that judging the deck meets it before any orb that the game knows.
        WriteChanged(
            Change<Deck>(Deck::KEY, [](auto& deck) { deck.PrefabNames.insert(deck.PrefabNames.begin(), "Crumbled"); }));
        const Bytes written = Files::ReadAllBytes(RunFile());
        EXPECT_EQ(Launch(orb.content), orb.ending);
        // Checked both ways, so a run that plays on must also not have been moved aside.
        EXPECT_EQ(WasSetAside(written), orb.ending == Ending::SET_ASIDE);
        // The expected error is taken out of the log first, so the check below finds only errors
        // that nobody expected. A case with nullptr may log none at all.
        if (orb.logged) {
            EXPECT_EQ(TakeLogged(orb.logged), 1);
        }
        EXPECT_THAT(Errors(), testing::IsEmpty());
        ClearLog();
    }
}

}  // namespace
