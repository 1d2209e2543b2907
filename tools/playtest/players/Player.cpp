/*
 * Plays the game by itself: PlayUntil looks at what the screen asks for, answers through _hands
 * and steps the game, until the caller's condition holds or the game counts as stalled. One act is
 * opening a chest, pressing a wanted control or shooting, tried in that order. Each shot is
 * weighed by NoteShot, whose tally makes Shoot turn to GiveUp when nothing comes of them for too
 * long. StartRun and ContinueRun lead from the main menu into a run.
 */
#include "playtest/players/Player.h"

#include "board/orbs/PachinkoBall.h"
#include "frontend/input/Selection.h"
#include "frontend/menu/CharacterSelectController.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Selectable.h"
#include "playtest/players/Sight.h"
#include "playtest/players/Wishes.h"
#include "run/ladder/DedoruzurManager.h"
#include "world/treasure/ChestScenarioController.h"

namespace {
/// How long a player takes to notice a change.
constexpr int GLANCE_FRAMES = 15;
}  // namespace

bool Player::PlayUntil(const std::function<bool()>& isDone) {
    constexpr float MONKEY_RESTLESSNESS = 0.3f;
    Ref<Scene> scene;
    double sceneStart = 0;
    double lastAsked = 0;
    while (!isDone()) {
        // The exchange stores the present scene and yields the one before it. That is null on the
        // first pass, so every call starts with fresh clocks and empty records.
        if (std::exchange(scene, Scenes::Active()) != Scenes::Active()) {
            sceneStart = lastAsked = Time::RealNow();
            _presses.clear();
            _enemiesSeen.clear();
            _shotsInVain = 0;
        }
        // Whichever limit comes first ends the play. In a scene begun at 0 with the last act at
        // 3550, the silence would run to 3670, but the scene's own limit stops it at 3600.
        if (Time::RealNow() > std::min(lastAsked + LONGEST_SILENCE, sceneStart + LONGEST_SCENE)) return false;

        // About three turns in ten. They skip the update of lastAsked, so stray presses cannot
        // hide that the game has stopped asking for anything.
        if (_style == Style::MONKEY && _chance.Value() < MONKEY_RESTLESSNESS) {
            Fidget();
            continue;
        }
        if (Act()) lastAsked = Time::RealNow();
        // Frames pass even when there was nothing to do, or the game could not move on by itself.
        // The condition is tested before each one, so play stops without running past it.
        for (int i = 0; i < GLANCE_FRAMES && !isDone(); ++i) _game.Step();
    }
    return true;
}

// Controls come before the shot, so that a window over the board is answered first.
bool Player::Act() { return OpenChest() || PressWantedControl() || Shoot(); }

bool Player::OpenChest() {
    using Chest = Scenarios::ChestScenarioController;
    if (!Sight::IsInScene("Treasure") || PauseMenu::Paused || NubbinUI::GameBlockingWindow::windowOpen()) return false;
    const auto chest = Scenes::Find<Chest>();
    if (chest->CurrentState() != Chest::State::UNOPENED) return false;
    if (_hands.UsePointer()) {
        _hands.PressWorld(chest->Get<Collider>()->GetBounds().Center());
    } else {
        _hands.Tap("UISubmit");
    }
    return true;
}

bool Player::PressWantedControl() {
    std::multimap<float, Ref<SceneObject>, std::greater<>> byWish;
    for (const auto& pressable : Interface::Pressables()) {
        SceneObject& control = pressable.control->Object();
        const float wish = Wishes::For(control, _presses[control]);
        if (_style == Style::CAREFUL ? wish > Wishes::UNWANTED : wish > Wishes::IGNORED) {
            // The map runs from the highest key down. For a careful player, two wishes of 2 may
            // become 2.3 and 2.7, so chance settles ties; for the others the order is chance
            // alone.
            byWish.emplace((_style == Style::CAREFUL ? wish : 0) + _chance.Value(), control);
        }
    }
    for (const auto& [wish, control] : byWish) {
        // Counted before the press and whether or not it works, so the wish for a control is
        // weighed by how often it was tried. If it is out of reach, the next one gets its turn.
        ++_presses[control];
        if (_hands.Press(control)) return true;
    }
    return false;
}

bool Player::Shoot() {
    const auto orb = Sight::AimingOrb();
    if (!orb) return false;
    if (_shotsInVain >= HOPELESS_SHOTS) return GiveUp();
    _hands.Shoot(orb,
                 _style == Style::CAREFUL ? Sight::BestAim(*orb, _chance) : Math::Heading(_chance.Range(0.0f, 360.0f)));
    // An orb that will not leave is no shot in vain: the stall should show.
    if (!orb || !orb->IsAiming()) NoteShot();
    return true;
}

void Player::NoteShot() {
    auto enemies = Sight::Enemies();
    if (enemies.empty()) return;  // the navigation shot, or a wave that is yet to come
    // An enemy seen at the last shot and gone now counts as progress.
    bool hasGotSomewhere =
        std::ranges::any_of(_enemiesSeen, [&](const auto& each) { return !enemies.contains(each.first); });
    for (auto& [enemy, now] : enemies) {
        const auto before = _enemiesSeen.find(enemy);
        // A newcomer has nothing to be compared with, so it is neither progress nor a setback.
        if (before == _enemiesSeen.end()) continue;
        // Health that the enemy heals back is ground to win again, so only a new low is progress. Armour is a wall that
        // some enemies pile up turn after turn, and wearing it down from wherever it stands is the way through.
        hasGotSomewhere |= now.health < before->second.health || now.armour < before->second.armour;
        // The record keeps the low. An enemy brought to 40 that heals to 50 and is hit down to 45
        // shows no progress, and 40 stays the mark to beat. Armour is stored as it stands: if it
        // goes from 10 to 12 and then to 11, the last shot counts.
        now.health = std::min(now.health, before->second.health);
    }
    _enemiesSeen = std::move(enemies);
    _shotsInVain = hasGotSomewhere ? 0 : _shotsInVain + 1;
}

bool Player::GiveUp() {
    if (_hands.UsePointer()) {
        _hands.Press(Sight::Control("Pause"));
    } else {
        _hands.Tap("Pause");
    }
    // The second control is waited for only once the first has been pressed.
    _hasGivenUp = PressWhenShown("Abandon") && PressWhenShown("GiveUp");
    // A pause menu that would not let the run go is the stall report's to show: play on, rather than pause for ever.
    if (!_hasGivenUp) _shotsInVain = 0;
    // True whether or not the run was given up, so PlayUntil takes the attempt as an act.
    // HasGivenUp tells the outcome.
    return true;
}

void Player::Fidget() {
    constexpr std::array ACTIONS{"Confirm",      "Back",        "Pause",     "UISubmit",   "UICancel",
                                 "UIHorizontal", "UIVertical",  "MapButton", "DeckButton", "Speedup",
                                 "TargetLeft",   "TargetRight", "RelicInfo", "OrbInfo"};
    auto pressables = Interface::Pressables();
    // A stray press may still abandon the run; aiming for it would end most runs within a minute.
    std::erase_if(pressables, [](const auto& each) { return each.control->Object().Name().starts_with("Abandon"); });
    if (!_hands.UsePointer()) {
        const std::string_view action = ACTIONS.at(_chance.Range(0, static_cast<int>(ACTIONS.size())));
        const bool isAxis = action == "UIHorizontal" || action == "UIVertical";
        // Only the two axes have a direction to reverse, and they go either way equally often.
        _hands.Tap(action, isAxis && _chance.Value() < 0.5f ? -1.0f : 1.0f);
    } else if (pressables.empty() || _chance.Value() < 0.5f) {
        _hands.PressScreen(Screen::Size() * Vec2{_chance.Value(), _chance.Value()});
    } else {
        // Pressed as a bare point rather than through PressWantedControl, so the tally in _presses
        // does not change.
        _hands.PressScreen(pressables.at(_chance.Range(0, static_cast<int>(pressables.size()))).point);
    }
}

bool Player::PressWhenShown(std::string_view name) {
    // The control is looked up again after the wait, and Press may still refuse it. Either failure
    // gives false.
    return _game.StepUntil([name] { return static_cast<bool>(Sight::Control(name)); }) &&
           _hands.Press(Sight::Control(name));
}

bool Player::StartRun(Nubbin::ClassSystem::Class runClass, int ladderLevel) {
    if (!_game.StepUntil([] { return Sight::IsInScene("MainMenu"); })) return false;
    // The game should have noticed the device before the first control is pressed.
    _hands.PickUpDevice();
    // SetOut coming into reach shows that the choices can be made. It is pressed last, and only if
    // both class and level came out as asked.
    return PressWhenShown("Play") && _game.StepUntil([] { return static_cast<bool>(Sight::Control("SetOut")); }) &&
           ChooseClass(runClass) && ChooseLadderLevel(ladderLevel) && PressWhenShown("SetOut") &&
           _game.StepUntil([] { return !Sight::IsInScene("MainMenu"); });
}

bool Player::ContinueRun() {
    if (!_game.StepUntil([] { return Sight::IsInScene("MainMenu"); })) return false;
    _hands.PickUpDevice();
    return PressWhenShown("Continue") && _game.StepUntil([] { return !Sight::IsInScene("MainMenu"); });
}

bool Player::ChooseClass(Nubbin::ClassSystem::Class runClass) {
    using NubbinUI::MainMenu::CharacterSelectController;
    const auto classes = Scenes::Find<CharacterSelectController>();
    // With four classes unlocked, three presses show them all. The presses' own results are
    // ignored, since the comparison at the end decides.
    for (int i = 1; i < CharacterSelectController::NumClassesUnlocked && classes->currentlySelectedClass != runClass;
         ++i) {
        PressWhenShown("NextClass");
    }
    return classes->currentlySelectedClass == runClass;
}

bool Player::ChooseLadderLevel(int level) {
    const auto ladder = Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager");
    _game.Step(GLANCE_FRAMES);
    // Pressed only when the ladder is on and should be off, or the other way round: a wish for 0
    // with the level at 3 presses it, a wish for 5 with the level at 3 does not.
    if ((level > 0) != (ladder->currentDedoruzurLevel > 0)) PressWhenShown("LadderToggle");
    // The level is read back after each press instead of counting presses, and the bound ends the
    // loop if the wanted level does not turn up.
    for (int i = 0; i < ladder->AVAILABLE_DEDORUZUR_LEVELS && ladder->currentDedoruzurLevel != level; ++i) {
        PressWhenShown("Lower");
    }
    return ladder->currentDedoruzurLevel == level;
}

std::string Player::DescribeScreen() {
    // Reads like "MainMenu, showing Play Continue", with the selection's path added when there is
    // one.
    std::string text = Scenes::Active()->Name() + ", showing";
    for (const auto& pressable : Interface::Pressables()) text += " " + pressable.control->Object().Name();
    return Selection::Current() ? text + ", selected " + Selection::Current()->Path() : text;
}
