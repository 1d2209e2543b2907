/*
 * Pictures the battle's HUD in an ordinary and in an overfull state, with mouse, gamepad and
 * touch, and measures the draw calls of the overfull one. StartRun is the common way in: it places
 * the run's interface, starts the battle from a setup and picks up the device. The tours then
 * hover over objects, press buttons or call the displays directly, and take a picture after each.
 * Ordinary is also the base of the other setups, so a change to its orbs or relics reaches all the
 * tours here and the benchmark.
 */
#include "battle/attacks/Attack.h"
#include "battle/statuses/StatusEffect.h"
#include "board/orbs/PachinkoBall.h"
#include "hud/bars/DamageCountDisplay.h"
#include "hud/bars/UpdateSlider.h"
#include "hud/deck/DeckInfoManager.h"
#include "hud/deck/UpcomingOrbDisplay.h"
#include "hud/inventory/InventoryGridPopulator.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/relics/RelicIcon.h"
#include "hud/relics/RelicUI.h"
#include "hud/tooltips/TooltipManager.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "playtest/players/Hands.h"
#include "playtest/verbs/Bench.h"
#include "playtest/verbs/Screens.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/relics/RelicManager.h"
#include "support/BattleRig.h"
#include "support/RunInterface.h"
#include "world/map/MapController.h"

namespace {

using Device = Hands::Device;
using NubbinUI::InventoryViewController;

// The size that both the deck and the relic bar are filled up to.
constexpr std::size_t CROWD = 40;
constexpr Vec2 AIM{0.45f, -1};

BattleSetup Ordinary() {
    using enum Relics::RelicEffect;
    // The order of the relics matters: hud-battle hovers over the second one.
    return {.orbs = {"Stone1", "Stone1", "Stone2", "Stone3", "Dagger1", "Dagger2"},
            .relics = {HEAL_ON_PEG_HITS, ADDITIONAL_STARTING_BOMBS, ALL_ATTACKS_ECHO},
            .room = "ForestBattle1"};
}

/// Forty orbs, and more enemies than the scroll can show.
BattleSetup Crowded() {
    BattleSetup setup = Ordinary();
    const auto orbs = Content::TemplatesIn(DeckManager::ORB_GROUP);
    // Adds to the six ordinary orbs until there are forty. Steps of five, wrapped at the end of
    // the group, mix the templates: a group of 12 would give 0, 5, 10, 3, 8 and so on. Orbs may
    // repeat, but the group must not be empty.
    for (std::size_t i = 0; setup.orbs.size() < CROWD; ++i) setup.orbs.push_back(orbs[i * 5 % orbs.size()]->Name());

    constexpr std::array ENEMIES{"Dewdrop", "TinSquire"};
    std::string waves;
    // One enemy for each turn from 2 to 15, fourteen in all: a Dewdrop on even turns and a
    // TinSquire on odd ones.
    for (int turn = 2; turn < 16; ++turn) {
        waves += fmt::format("{{ turnNumber: {}, spawnData: {{ enemyPrefab: ${} }} }}, ", turn, ENEMIES[turn % 2]);
    }
    setup.roomChanges = fmt::format("waveGroups: [{{ waveData: [{}] }}]", waves);
    return setup;
}

/// The bar shows them, but the battle is spared their effects.
void CrowdRelicBar() {
    const auto relics = Content::All<Relics::Relic>();
    // Starts after the three relics of the setup, so 37 more are announced. The content has to
    // hold at least forty relics, as the index is not checked.
    for (std::size_t i = Ordinary().relics.size(); i < CROWD; ++i) Relics::RelicManager::OnRelicAdded(relics[i]);
}

void StartRun(Harness& game, const BattleSetup& setup, Device device) {
    PlaceRunInterface(game);
    // The rig is a temporary, but the battle it starts goes on after it.
    BattleRig(game).Start(setup);
    // No map is visited here, so the choice of a node is announced by hand.
    Map::MapController::OnNodeSelectionEvent("Lanternwood", 12, 15);
    Hands(game, device).PickUpDevice();
    game.Advance(1);
}

void SnapHovering(Studio& studio, const SceneObject& object, std::string_view name) {
    // The position is read once, so the object has to stay where it is for the second that the
    // mouse rests on it.
    VirtualInput::MoveMouse(Camera::Main()->WorldToScreen(object.Position()));
    studio.Advance(1);
    studio.Snap(name);
}

const ScreenTour ORDINARY("hud-battle", [](Studio& studio) {
    StartRun(studio, Ordinary(), Device::MOUSE);
    SnapHovering(studio, Scenes::Find<DeckInfoManager>()->DisplayOrbs().back()->Object(), "hud-orb-info");
    SnapHovering(studio, Scenes::Find<RelicUI>()->IconOf(Ordinary().relics[1])->Object(), "hud-relic-tooltip");

    // The tooltip and the damage preview are asked for directly, with no hovering, and are
    // pictured at once.
    TooltipManager::Instance->ShowTooltipStatusEffect(Battle::StatusEffects::StatusEffectType::Poison, {14, 7},
                                                      TooltipManager::TOOLTIP_DEFAULT_OFFSET, false);
    Scenes::FindWithTag("Player")->GetInChildren<UpdateSlider>()->ShowSelfDamagePreview(30, 100, true);
    studio.Snap("hud-status-tooltip");
});

const ScreenTour CROWDED("hud-crowded", [](Studio& studio) {
    StartRun(studio, Crowded(), Device::GAMEPAD);
    CrowdRelicBar();
    BattleController::OnBattleStarted();
    Currency::CurrencyManager::Instance()->AddGold(12345, true);
    studio.Advance(1);

    // The large sum above had a second to settle. This one comes just before the numbers, so that
    // all of them are caught 0.2 seconds after they appear.
    Currency::CurrencyManager::Instance()->AddGold(120);
    const auto numbers = Scenes::Find<DamageCountDisplay>();
    numbers->DisplayDamage(9876543, {-6, 1});
    numbers->DisplayCritText(3, {0, -2}, true);
    numbers->DisplayHeal(12, {5, 0});
    studio.Advance(0.2f);
    studio.Snap("hud-crowded");

    // The pad walks the relics onto their second page.
    Hands pad(studio, Device::GAMEPAD);
    pad.Tap("RelicInfo");
    for (int step = 0; step < 16; ++step) pad.Tap("UIHorizontal");
    studio.Advance(0.5f);
    studio.Snap("hud-relic-walk");
    // Leaves the relics before the pad opens the deck.
    pad.Tap("UICancel");

    pad.Tap("DeckButton");
    studio.Advance(1);
    studio.Snap("hud-deck-crowded");
});

const ScreenTour WORDY("hud-wordy", [](Studio& studio) {
    const auto length = [](Ref<SceneObject> orb) { return orb->Get<Battle::Attacks::Attack>()->Description().size(); };
    BattleSetup setup = Ordinary();
    // Takes the orb with the longest description, the first one on a tie. All fifteen orbs are the
    // same, so the front of the display is this orb in whatever order the deck is dealt.
    setup.orbs.assign(15, std::ranges::max(Content::TemplatesIn(DeckManager::ORB_GROUP), {}, length)->Name());
    StartRun(studio, setup, Device::MOUSE);
    SnapHovering(studio, Scenes::Find<DeckInfoManager>()->DisplayOrbs().front()->Object(), "hud-wordiest-orb");
});

const ScreenTour DECK_VIEW("hud-deck", [](Studio& studio) {
    StartRun(studio, Ordinary(), Device::TOUCH);
    studio.Snap("hud-touch");

    Scenes::Find<InventoryViewController>()->ShowInventoryForOrbUpgrade(true);
    studio.Advance(0.5f);
    studio.Snap("hud-deck-upgrade");

    // The grid has objects to press once the upgrade view above has opened.
    Hands(studio, Device::TOUCH).Press(Scenes::Find<InventoryGridPopulator>()->firstObject());
    studio.Advance(0.5f);
    studio.Snap("hud-deck-confirm");
});

/// The most that any frame of a crowded battle's turn takes.
const Benchmark DRAW_CALLS("drawCalls", [](Report& report) {
    ApplicationOptions options = Harness::Headless();
    // Draw calls are read from a screenshot, so the game has to draw, though off screen.
    options.video = VideoMode::OFFSCREEN;
    Harness game(options);
    StartRun(game, Crowded(), Device::MOUSE);
    CrowdRelicBar();

    int most = Screenshot::Take().DrawCalls();
    BattleRig(game).Fire(AIM);
    // Forty samples a quarter of a second apart cover the ten seconds after the shot. With the one
    // taken before it, the figure is the highest of 41.
    for (int sample = 0; sample < 40; ++sample) {
        game.Advance(0.25f);
        most = std::max(most, Screenshot::Take().DrawCalls());
    }
    report.Add("drawCalls", most);
});

}  // namespace
