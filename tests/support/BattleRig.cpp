/*
 * Builds a predictable battle inside a running harness and plays it by hand. Start sets up the
 * run, derives a room from the requested one, loads the battle scene and waits for an orb; a turn
 * then fires, strikes pegs directly and waits again. The accessors look the controller up in the
 * scene on each call, so they follow a change of scene but need a loaded battle. Call Start before
 * anything else.
 */
#include "support/BattleRig.h"

#include "battle/spawning/EnemyManager.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/orbs/PachinkoBall.h"
#include "frontend/settings/SettingsManager.h"
#include "hud/deck/DeckInfoManager.h"
#include "hud/deck/OrbDiscardButton.h"
#include "platform/content/Content.h"
#include "playtest/players/Hands.h"
#include "run/data/FloatVariable.h"
#include "run/data/MapDataBattle.h"
#include "run/data/StaticGameData.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "support/MapRig.h"
#include "world/rewards/BattleUpgradeCanvas.h"

namespace {

// The grid begins at x = 3 and the bombs stand at x = -2 and 2, so the default shot straight down
// has a free lane in the middle. The grid holds 4 x 6 = 24 regular pegs before it is mirrored.
constexpr const char* SPARRING_CONTENT = R"(
templates:
  PlainOrb:
    base: DeckOrb
    components:
      ProjectileAttack: { locNameString: plain, Level: 1, _shotPrefab: $Shot, _criticalShotPrefab: $CritShot }
  Dummy:
    base: Dewdrop
    components:
      WalkEnemy: { StartingHealth: 1000, StartingHealthFirstDedoruzur: 1000, DamagePerMeleeAttack: 5, enemyTypes: None,
                   _meleeAppliedStatusEffects: [] }
  FrailDummy:
    base: Dummy
    components:
      WalkEnemy: { StartingHealth: 20, StartingHealthFirstDedoruzur: 20 }
  SparringPegs:
    children:
      Pegs: { base: RegularPeg, grid: { from: [3, 2], to: [7, -4], columns: 4, rows: 6 }, mirror: true }
      Bombs: { base: Bomb, points: [[-2, 2], [2, 2]] }
assets:
  Dummy: { type: SpawnData, enemyPrefab: $Dummy }
  FrailDummy: { type: SpawnData, enemyPrefab: $FrailDummy }
  Sparring:
    type: MapDataBattle
    pegLayout: { PegLayoutPrefab: $SparringPegs }
    starterSpawns: [{ spawnData: Dummy, slot: 0 }]
)";

// Gives the first relic with that effect, or null when no content has one.
Ref<Relics::Relic> RelicWith(Relics::RelicEffect effect) {
    for (const auto& relic : Content::All<Relics::Relic>()) {
        if (relic->effect == effect) return relic;
    }
    return nullptr;
}

/// Gives a room the scenery of the act that its name starts with, as that act's map would.
void Furnish(MapData& room, std::string_view name) {
    // "CastleMap" would give CastleStage1 and CastleFrame. Any name without a known act, such as
    // "Sparring", falls to Forest, whose frame is plain BoardFrame.
    const std::string act = name.starts_with("Castle") ? "Castle" : (name.starts_with("Mine") ? "Mine" : "Forest");
    room.SetBackground(Content::GetTemplate(act + "Stage1"));
    room.SetPegboardFrame(Content::GetTemplate(act == "Forest" ? "BoardFrame" : act + "Frame"));
}

}  // namespace

void BattleRig::AddSparringContent() {
    if (!Content::FindAsset("Sparring")) _game.AddContent(SPARRING_CONTENT);
}

void BattleRig::Start(const BattleSetup& setup) {
    if (!SettingsManager::Instance) {
        _game.LoadScene("Start");  // for the services that it keeps
        Scenes::FindNamed("MainMenuInit")->Destroy();
    }
    AddSparringContent();
    SetUpRun(setup);

    // The counter gives each battle its own asset. With the defaults the first text reads "assets:
    // { RiggedRoom1: { base: Sparring,  } }", as doubled braces print single ones.
    const std::string name = fmt::format("RiggedRoom{}", ++_battles);
    _game.AddContent(fmt::format("assets: {{ {}: {{ base: {}, {} }} }}", name, setup.room, setup.roomChanges));
    const auto room = Content::Get<Data::MapDataBattle>(name);
    // Takes the requested room's name, because "RiggedRoom1" would always furnish a Forest.
    Furnish(*room, setup.room);
    // Must be set before the scene loads, which is when the battle looks for its room.
    StaticGameData::dataToLoad = room;

    _game.LoadScene("Battle");
    if (const auto tutorials = Scenes::FindNamed("Tutorials")) tutorials->SetActive(false);
    Hands(_game, Hands::Device::MOUSE).PickUpDevice();
    AwaitOrb();
}

void BattleRig::SetUpRun(const BattleSetup& setup) {
    Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager")->currentDedoruzurLevel = setup.ladderLevel;
    Content::Get<FloatVariable>("PlayerMaxHealth")->Reset();

    MapRig::DealDeck(setup.orbs);

    const auto relics = Content::Get<Relics::RelicManager>("RelicManager");
    relics->Reset();
    for (const auto effect : setup.relics) relics->AddRelic(RelicWith(effect));
    // Comes after the relics, so that what they do to current health as they are added does not
    // shift the requested figure.
    Content::Get<FloatVariable>("PlayerHealth")->Set(setup.health);
}

void BattleRig::PlayTurn(int hits) {
    Fire();
    Strike(hits);
    AwaitOrb();
}

void BattleRig::Fire(Vec2 direction) { Hands(_game, Hands::Device::MOUSE).Shoot(Orb(), direction); }

// Skips disabled pegs and those of another kind without counting them. For a count of 2, two pegs
// are hit and the third match returns. If only 2 match a count of 3, the loop ends with 1 left and
// logs an error, which fails a GameTest unless the test takes it.
void BattleRig::Strike(int count, Peg::PegType type) {
    for (const auto& peg : Controller()->Object().GetAllInChildren<Peg>()) {
        if (peg->pegType != type || peg->IsDisabled()) continue;
        if (count-- == 0) return;
        peg->PegActivated(false);
    }
    if (count > 0) Log::Error("The board is {} pegs short", count);
}

bool BattleRig::AwaitOrb() {
    // An aiming orb is not enough: the deck display must also have finished filling. IsOver is
    // asked first, as a finished battle may have no orb.
    const auto isReady = [] { return Orb() && Orb()->IsAiming() && !DeckInfoManager::populatingDisplayOrb; };
    return _game.StepUntil([&] { return IsOver() || isReady(); });
}

void BattleRig::Discard() {
    UI::OrbDisplay::OrbDiscardButton::OnOrbDiscardButtonClicked();
    AwaitOrb();
}

// Takes 0 to 3 rooms, the size of the list: 2 gives a battle and a treasure. The fork is placed
// before the victory, so that it is there when the rewards end.
void BattleRig::WinAndWalkToFork(int rooms) {
    constexpr std::array ROOM_TYPES{"BATTLE", "TREASURE", "STORE"};
    MapRig::PlaceFork(_game, std::span(ROOM_TYPES).first(rooms));
    Controller()->TriggerVictory();
    // Hiding the canvas and raising its closing event by hand stands for a player who has finished
    // with the rewards.
    Scenes::Find<NubbinUI::PostBattle::BattleUpgradeCanvas>()->Object().SetActive(false);
    NubbinUI::PostBattle::BattleUpgradeCanvas::OnBattleUpgradeOver();
    // AwaitOrb would not do here, since it also stops as soon as the battle is over.
    _game.StepUntil([] { return Orb() && Orb()->IsAiming(); });
}

Ref<BattleController> BattleRig::Controller() { return Scenes::Find<BattleController>(); }

Ref<PachinkoBall> BattleRig::Orb() {
    const auto orb = Controller()->activePachinkoBall();
    return orb ? orb->Get<PachinkoBall>() : nullptr;
}

Ref<EnemyManager> BattleRig::Roster() { return Controller()->Get<EnemyManager>(); }

// An index past the last enemy throws, and indexes shift when an enemy leaves the list.
Ref<Battle::Enemies::Enemy> BattleRig::EnemyAt(int index) { return Roster()->Enemies.at(index); }

Ref<Battle::StatusEffects::PlayerStatusEffectController> BattleRig::Statuses() {
    return Scenes::Find<Battle::StatusEffects::PlayerStatusEffectController>();
}

float BattleRig::PlayerHealth() { return Content::Get<FloatVariable>("PlayerHealth")->Value(); }
