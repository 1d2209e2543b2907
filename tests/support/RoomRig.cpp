/*
 * Puts a player straight into a room without a battle, with a chosen deck, relics, gold and
 * health. Enter prepares the run and a stand-alone fork node, furnishes the room asset for the
 * act, and then loads the scene that plays it. From there a test works the room and waits with
 * AwaitMap for an empty scene that takes the place of the map.
 */
#include "support/RoomRig.h"

#include "battle/flow/PlayfieldMouseDetector.h"
#include "board/orbs/PachinkoBall.h"
#include "frontend/settings/SettingsManager.h"
#include "platform/content/Content.h"
#include "platform/physics/Body.h"
#include "run/data/FloatVariable.h"
#include "run/data/MapDataPegMinigame.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/relics/RelicManager.h"
#include "support/MapRig.h"
#include "support/RunInterface.h"

namespace {

const char* SceneOf(const MapData& room) {
    switch (room.GetSceneType()) {
        case SceneType::TREASURE: return "Treasure";
        case SceneType::STORE: return "ShopScenario";
        case SceneType::PEG_MINIGAME: return "PegMinigame";
        default: return "TextScenario";
    }
}

// Forest frames have names of their own, the other acts put theirs in the name: a minigame gets
// BareFrame in Forest but BareCastleFrame in Castle, and other rooms get BoardFrame or
// CastleFrame.
void Furnish(Ref<MapData> room, const std::string& act) {
    const bool isForest = act == "Forest";
    room->SetBackground(Content::GetTemplate(act + "Stage1"));
    if (const auto minigame = room.As<MapDataPegMinigame>()) {
        minigame->SetPegboardFrame(Content::GetTemplate(isForest ? "BareFrame" : "Bare" + act + "Frame"));
        minigame->bouncerPrefab = Content::GetTemplate("PrizeBouncer");
    } else {
        room->SetPegboardFrame(Content::GetTemplate(isForest ? "BoardFrame" : act + "Frame"));
    }
}

}  // namespace

void RoomRig::Enter(std::string_view name, const RoomSetup& setup) {
    constexpr float OPENING_SECONDS = 1.5f;
    if (!SettingsManager::Instance) PlaceRunInterface(_game);
    if (StaticGameData::activeMapScene != MAP_SCENE) {
        _game.AddContent(fmt::format("scenes: {{ {}: {{ Nothing: {{}} }} }}", MAP_SCENE));
        StaticGameData::activeMapScene = MAP_SCENE;
    }
    SetUpRun(setup);
    PlaceNode(setup.branches);

    const auto room = Content::Get<MapData>(name);
    Furnish(room, setup.act);
    StaticGameData::dataToLoad = room;
    // No branch is chosen yet. If the room returns to the map without choosing one, the test still
    // reads -1.
    StaticGameData::chosenNextNodeIndex = -1;
    _game.LoadScene(SceneOf(*room));
    _game.Advance(OPENING_SECONDS);
}

void RoomRig::SetUpRun(const RoomSetup& setup) {
    const auto deck = MapRig::DealDeck(setup.orbs);

    const auto relics = Content::Get<Relics::RelicManager>("RelicManager");
    relics->Reset();
    relics->PopulateRelicPools(deck->SelectedClass());
    relics->SetupInternalRelicPools();
    // The setup names effects, not assets, so all relics are searched. An effect listed twice
    // still adds its relic once.
    for (const auto& relic : Content::All<Relics::Relic>()) {
        if (std::ranges::count(setup.relics, relic->effect) > 0) relics->AddRelic(relic);
    }

    Content::Get<FloatVariable>("PlayerMaxHealth")->Reset();
    Content::Get<FloatVariable>("PlayerHealth")->Set(setup.health);
    const auto purse = Currency::CurrencyManager::Instance();
    purse->ClearGold();
    purse->AddGold(setup.gold, true);
}

void RoomRig::PlaceNode(int branches) {
    constexpr std::array ROOM_TYPES{"BATTLE", "STORE", "TREASURE"};
    // Branches must lie between 0 and 3, the length of the array; 2 gives BATTLE and STORE. The
    // node is kept across scenes because the room's scene is loaded after it is placed.
    MapRig::PlaceFork(_game, std::span(ROOM_TYPES).first(branches))->KeepAcrossScenes();
}

Ref<PachinkoBall> RoomRig::AimingOrb() {
    if (!Scenes::Find<Battle::PlayfieldMouseDetector>()) return nullptr;
    for (const auto& orb : Scenes::FindAll<PachinkoBall>()) {
        if (orb->IsAiming()) return orb;
    }
    return nullptr;
}

Ref<PachinkoBall> RoomRig::AwaitOrb() {
    constexpr float LONGEST_WAIT = 6;
    // The result of the wait is not needed: the orb is looked up afresh after one more frame, and
    // that gives none if the time ran out.
    _game.StepUntil([] { return static_cast<bool>(AimingOrb()); }, LONGEST_WAIT);
    _game.Step();
    return AimingOrb();
}

void RoomRig::DropOrbAt(Hands& hands, float x) {
    constexpr float ABOVE_SLOTS = -8.4f;
    const auto orb = AwaitOrb();
    if (orb) hands.Shoot(orb, {0, -1});
    if (!orb || !orb->IsFiring()) return Log::Error("No orb could be fired");
    // The real shot has put the orb into its firing state; now it skips the board and falls
    // straight down at x. The wait below checks that the orb still exists before it asks anything
    // of it.
    orb->TeleportTo(Vec3(x, ABOVE_SLOTS, 0));
    orb->Get<Body>()->velocity = {0, -1};
    _game.StepUntil([&] { return !orb || !orb->Object().IsActive() || !orb->IsFiring(); });
}

bool RoomRig::AwaitMap(float seconds) {
    return _game.StepUntil([] { return Scenes::Active()->Name() == MAP_SCENE; }, seconds);
}

Ref<SceneObject> RoomRig::Answer(int index) {
    const auto answers = Scenes::FindNamed("Page") ? Scenes::FindNamed("Page")->FindChild("Answers") : nullptr;
    return answers ? answers->Child(index) : nullptr;
}
