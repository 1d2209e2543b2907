/*
 * Runs a text scenario from arrival to departure. OnCreated loads the room's data, opens the
 * curtain, starts the conversation and builds the peg board if the room has one. The conversation
 * can then offer orbs and relics, or leave for a battle or through a secret tunnel. When it ends
 * with no such exit taken, StartNavigation lets the player shoot for a branch or picks one itself.
 * _navBlock is what keeps the end of the conversation from starting a second departure.
 */
#include "world/scenarios/DialogueSystemScenario.h"

#include "board/prediction/PredictionManager.h"
#include "hud/inventory/InventoryViewController.h"
#include "platform/conversation/ConversationPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/MapDataBattle.h"
#include "run/data/PegLayout.h"
#include "run/data/StaticGameData.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapController.h"
#include "world/map/MapDataScenario.h"
#include "world/map/MapNode.h"
#include "world/rooms/NavOnlyController.h"
#include "world/rooms/NonBattleDeathHandler.h"
#include "world/rooms/RoomExit.h"
#include "world/scenarios/TextScenarioInteractions.h"

namespace Tarvo::Scenarios {

void DialogueSystemScenario::Describe(Fields<DialogueSystemScenario>& fields) {
    using Self = DialogueSystemScenario;
    fields.Add("debugMapData", &Self::debugMapData)
        .Add("debugPegboardFrame", &Self::debugPegboardFrame)
        .Add("introCurtainFadeTime", &Self::introCurtainFadeTime)
        .Add("curtainFadeTime", &Self::curtainFadeTime)
        .Add("inventoryView", &Self::inventoryView)
        .Add("navController", &Self::navController)
        .Add("playfieldMouseDetection", &Self::playfieldMouseDetection)
        .Add("ballStartTransform", &Self::ballStartTransform)
        .Add("navCurtain", &Self::navCurtain)
        .Add("textCanvasGroup", &Self::textCanvasGroup)
        .Add("textScenarioInteractions", &Self::textScenarioInteractions)
        .Add("relicManager", &Self::relicManager);
    // The methods are registered under text names, which do not follow when the C++ method is
    // renamed, so the two must be changed together.
    fields.Method("LoadRandomBattle", &Self::LoadRandomBattle)
        .Method("LoadEliteBattle", &Self::LoadEliteBattle)
        .Method("LoadSpecificBattle", &Self::LoadSpecificBattle)
        .Method("LoadRandomBossBattle", &Self::LoadRandomBossBattle)
        .Method("ActivateSecretTunnel", &Self::ActivateSecretTunnel)
        .Method("SetRandomNav", &Self::SetRandomNav)
        .Method("ChooseOrbForUpgrade", &Self::ChooseOrbForUpgrade)
        .Method("ChooseOrbForUpgradeUnskippable", &Self::ChooseOrbForUpgradeUnskippable)
        .Method("ChooseOrbForRemoval", &Self::ChooseOrbForRemoval)
        .Method("ChooseOrbForRemovalUnskippable", &Self::ChooseOrbForRemovalUnskippable)
        .Method("ChooseOrbForDuplication", &Self::ChooseOrbForDuplication)
        .Method("ChooseOrbForDuplicationUnskippable", &Self::ChooseOrbForDuplicationUnskippable)
        .Method("OfferCommonRelic", &Self::OfferCommonRelic)
        .Method("OfferRareRelic", &Self::OfferRareRelic)
        .Method("OfferCommonOrRareRelic", &Self::OfferCommonOrRareRelic)
        .Method("OfferRelic", &Self::OfferRelic)
        .Method("OfferSpecificRelic", &Self::OfferSpecificRelic)
        .Method("OfferSpecificRelicUnskippable", &Self::OfferSpecificRelicUnskippable)
        .Method("OrbAccepted", &Self::OrbAccepted)
        .Method("HideTextCanvas", &Self::HideTextCanvas)
        .Method("StartNavigation", &Self::StartNavigation)
        .Method("ConversationEnded", &Self::ConversationEnded);
}
REGISTER_TYPE(DialogueSystemScenario);

// Arriving

void DialogueSystemScenario::OnCreated() {
    // Must come first, since all that follows reads _activeMapData.
    LoadData();
    // The doodads and the board below are set up while the curtain is still opening, and the
    // conversation waits until it is clear.
    RoomExit::OpenCurtain(RoomExit::FindCurtain(), introCurtainFadeTime)->Then(this, [this] {
        Get<ConversationPlayer>()->Start("Scenario/" + _activeMapData->scenarioName);
    });
    for (const auto& doodad : _activeMapData->scenarioDoodads) Instantiate(doodad);
    // A room without a peg layout gets no orb either. StartNavigation tests the same field before
    // it asks for a shot, so navController is not told to arm an orb that was never made.
    if (_activeMapData->navigationPegLayout) BuildBoard();
}

void DialogueSystemScenario::OnActivated() {
    Listen(::Scenarios::NonBattleDeathHandler::NonBattleDeath, &DialogueSystemScenario::HandleDeath);
}

void DialogueSystemScenario::LoadData() {
    const auto room = StaticGameData::dataToLoad.As<Data::Scenarios::MapDataScenario>();
    // When the data to load is not a scenario, As gives nothing and the debug room stands in.
    _activeMapData = room ? room : debugMapData;
    if (_activeMapData->background()) Instantiate(_activeMapData->background());
}

void DialogueSystemScenario::BuildBoard() {
    const auto board = _activeMapData->navigationPegLayout;
    const auto pegs = Instantiate(board->PegLayoutPrefab, {.parent = Object()});
    const auto frame =
        Instantiate(_activeMapData->pegboardFrame() ? _activeMapData->pegboardFrame() : debugPegboardFrame);
    ballStartTransform->SetPosition(Vec3(board->BallStartingPosition, 0));
    Scenes::Find<PredictionManager>()->Initialize(pegs, frame, relicManager);
    // Comes last, because it makes the orb: the start position has to be set by then, and MakeOrb
    // hands the orb the PredictionManager that was given its pegs and frame just above.
    navController->Initialize();
}

// Stops the scenario where it stands. The ways out need no closing here, since LeaveForBattle and
// RoomExit::Load both ask whether the player has died.
void DialogueSystemScenario::HandleDeath() {
    Nubbin::Achievements::AchievementManager::Grant(Nubbin::Achievements::AchievementId::DIE_IN_TEXT_SCENARIO);
    Get<ConversationPlayer>()->SetEnabled(false);  // its next steps would hand gifts to the fallen
    HideTextCanvas();
}

void DialogueSystemScenario::HideTextCanvas() { textCanvasGroup->Object().SetActive(false); }

// Leaving

void DialogueSystemScenario::LoadRandomBattle() {
    const auto load = [](Map::MapController& map) {
        map.LoadBattleFromScenario(false);
        // The map's loader gives no result that is used here, so the attempt counts as a success
        // once it has been called.
        return true;
    };
    LeaveForBattle(load, "MapController null when attempting to start non-elite Battle from Scenario. ");
}

void DialogueSystemScenario::LoadEliteBattle() {
    const auto load = [](Map::MapController& map) {
        map.LoadBattleFromScenario(true);
        return true;
    };
    LeaveForBattle(load, "MapController null when attempting to start Elite Battle from Scenario. ");
}

void DialogueSystemScenario::LoadSpecificBattle(Ref<Data::MapDataBattle> battle) {
    const auto load = [battle](Map::MapController& map) {
        map.LoadSpecificBattleFromScenario(battle);
        return true;
    };
    LeaveForBattle(load, "MapController null when attempting to start specific Battle from Scenario. Elite?");
}

void DialogueSystemScenario::LoadRandomBossBattle() {
    // This loader is passed on directly, because its own result tells whether a boss battle could
    // be started. If not, the player goes on to navigation.
    LeaveForBattle(&Map::MapController::LoadBossBattleFromScenario,
                   "MapController null when attempting to start Boss Battle from Scenario.");
}

// Closes the curtain and hands over to the map controller. If there is no controller, or the
// loader returns false, the player is not left stranded: the curtain comes off and the normal way
// out begins.
void DialogueSystemScenario::LeaveForBattle(BattleLoader load, std::string_view warningWithoutMap) {
    // Set before the fade, because the conversation may end while the curtain is still closing,
    // and ConversationEnded would then start navigation as well.
    _navBlock = true;
    const auto curtain = RoomExit::FindCurtain();
    // The fade outlives this call, so the lambda copies what it needs. The warning is only a view
    // of its text, which holds because the callers pass string literals.
    RoomExit::CloseCurtain(curtain, curtainFadeTime, *this, [=, this] {
        // Asked after the fade and not before it, so that a death during the fade counts too. The
        // check also lifts the curtain.
        if (RoomExit::IsBarredByDeath()) return;
        const auto map = Map::MapController::instance;
        if (!map) Log::Warning("{}", warningWithoutMap);
        if (map && load(*map)) return;
        // With the image disabled, a later CloseCurtain starts from alpha 0 and fades in full.
        curtain->SetEnabled(false);
        StartNavigation();
    });
}

void DialogueSystemScenario::ActivateSecretTunnel() {
    _navBlock = true;
    // The override is in place before the fade starts, so it is there when the map loads.
    // currentNode must be set at this point.
    StaticGameData::specificNodeOverride = StaticGameData::currentNode->secretTunnelConnection;
    navController->Object().SetActive(true);
    // The empty scene name leads to the map.
    navController->FadeAndLoad({}, curtainFadeTime);
}

void DialogueSystemScenario::ConversationEnded() {
    HideTextCanvas();
    // A battle, a tunnel or a navigation already under way has set _navBlock, and then the end of
    // the conversation only hides the text.
    if (!_navBlock) StartNavigation();
}

// The player shoots for the way only at a fork, with a board to shoot on and without _randomNav.
// In the other cases the branch is drawn here and the room fades out at once.
void DialogueSystemScenario::StartNavigation() {
    _navBlock = true;
    const bool isAtFork = RoomExit::IsAtFork();
    if (isAtFork && !_randomNav && _activeMapData->navigationPegLayout) {
        // The delay and the fade run side by side: the orb is armed on the next frame, while mouse
        // detection on the playfield waits in DisableCurtain for the fade to end.
        Run(NavigationDelay());
        Tweens::Fade(navCurtain, 0, curtainFadeTime)->Then(this, &DialogueSystemScenario::DisableCurtain);
        return;
    }
    const int branches = isAtFork ? static_cast<int>(StaticGameData::currentNode->ChildNodes().size()) : 0;
    // With one child or none, branches is 0 and the index stays 0; with three children the draw is
    // Range(0, 3).
    StaticGameData::chosenNextNodeIndex = Random::Range(0, branches);
    navController->Object().SetActive(true);
    navController->FadeAndLoad({}, curtainFadeTime);
}

// The press that ended the conversation must not fire the orb.
Routine DialogueSystemScenario::NavigationDelay() {
    co_await NextFrame();
    // The controller is made active first, so that it listens for slots and lost orbs before its
    // orb is armed.
    navController->Object().SetActive(true);
    navController->PrepareForNavigation();
}

void DialogueSystemScenario::DisableCurtain() {
    // Listeners hear of this before the playfield takes the mouse and before the image is
    // disabled.
    DialogueCurtainRemoved();
    playfieldMouseDetection->SetActive(true);
    navCurtain->SetEnabled(false);
}

// Orbs and relics

void DialogueSystemScenario::ChooseOrbForUpgrade() { inventoryView->ShowInventoryForOrbUpgrade(true); }
// The flag tells the inventory whether the player may decline: true in the plain variants, false
// in the unskippable ones. The same holds for removal and duplication.
void DialogueSystemScenario::ChooseOrbForUpgradeUnskippable() { inventoryView->ShowInventoryForOrbUpgrade(false); }
void DialogueSystemScenario::ChooseOrbForRemoval() { inventoryView->ShowInventoryForOrbRemoval(true); }
void DialogueSystemScenario::ChooseOrbForRemovalUnskippable() { inventoryView->ShowInventoryForOrbRemoval(false); }
void DialogueSystemScenario::ChooseOrbForDuplication() { inventoryView->ShowInventoryForOrbDuplication(true); }
void DialogueSystemScenario::ChooseOrbForDuplicationUnskippable() {
    inventoryView->ShowInventoryForOrbDuplication(false);
}

void DialogueSystemScenario::OfferCommonOrRareRelic(float rareChance) {
    // One draw decides the rarity of a single relic: with rareChance at 0.25, a draw of 0.1 gives
    // a rare one and 0.25 itself a common one.
    OfferRelic(Random::Value() < rareChance ? Relics::RelicRarity::RARE : Relics::RelicRarity::COMMON, 1);
}

void DialogueSystemScenario::OfferRelic(Relics::RelicRarity rarity, int quantity) {
    textScenarioInteractions->OfferRelic(rarity, quantity);
}

void DialogueSystemScenario::OfferSpecificRelic(Ref<Relics::Relic> relic) {
    textScenarioInteractions->OfferSpecificRelic(relic);
}

void DialogueSystemScenario::OfferSpecificRelicUnskippable(Ref<Relics::Relic> relic) {
    textScenarioInteractions->OfferSpecificRelicNonSkippable(relic);
}

}  // namespace Tarvo::Scenarios
