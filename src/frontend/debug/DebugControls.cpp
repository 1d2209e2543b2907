/*
 * Developer shortcuts: hidden pause-menu buttons, a key that flips objects and a key that reloads
 * the scene. Outside a debug build each of these components disables itself in `OnCreated`.
 */
#include "frontend/debug/DebugControls.h"

#include "battle/flow/BattleController.h"
#include "hud/pause/PauseMenu.h"
#include "platform/input/Input.h"

namespace {

constexpr int CLICKS_TO_REVEAL = 3;

}  // namespace

REGISTER_TYPE(NubbinUI::TarvoDebug::DebugMenu);

void DebugButtonController::Describe(Fields<DebugButtonController>& fields) {
    using Self = DebugButtonController;
    fields.Add("_pauseMenu", &Self::_pauseMenu)
        .Add("regularButtons", &Self::regularButtons)
        .Add("debugButtons", &Self::debugButtons)
        .Add("skipBattleButton", &Self::skipBattleButton)
        .Method("DebugButtonClicked", &Self::DebugButtonClicked)
        .Method("SkipBattle", &Self::SkipBattle);
}
REGISTER_TYPE(DebugButtonController);

void DebugButtonController::OnCreated() {
    // Disabling the component doesn't stop a button from calling its methods, so both registered
    // methods check the build again.
    if (!Application::IS_DEBUG_BUILD) return SetEnabled(false);
    skipBattleButton->SetActive(Scenes::Active()->Name() == "Battle");
}

void DebugButtonController::DebugButtonClicked() {
    // Clicks 1 and 2 do nothing, the third shows the debug buttons, the fourth hides them, and so
    // on by odd and even.
    if (Application::IS_DEBUG_BUILD && ++_numClicked >= CLICKS_TO_REVEAL) ShowDebugButtons(_numClicked % 2 == 1);
}

void DebugButtonController::SkipBattle() {
    if (!Application::IS_DEBUG_BUILD) return;
    // Puts the normal buttons back and ends the pause before the victory starts, so the menu isn't
    // left in its debug state.
    ShowDebugButtons(false);
    _pauseMenu->SetPaused(false);
    // Needs an object tagged `GameController` that holds the `BattleController`.
    Scenes::FindWithTag("GameController")->Get<BattleController>()->TriggerVictory();
    for (const auto& peg : Scenes::FindAll<Peg>()) peg->Object().SetActive(false);
}

void DebugButtonController::ShowDebugButtons(bool shown) {
    debugButtons->SetActive(shown);
    regularButtons->SetActive(!shown);
}

void DebugEnableObjects::Describe(Fields<DebugEnableObjects>& fields) {
    fields.Add("toEnable", &DebugEnableObjects::toEnable);
}
REGISTER_TYPE(DebugEnableObjects);

void DebugEnableObjects::OnUpdate() {
    if (!Input::WasKeyPressed(Key::F6)) return;
    // Each object flips its own switch, whatever its parents' state, so a mixed list stays mixed.
    for (const auto& object : toEnable) object->SetActive(!object->IsActiveSelf());
}

REGISTER_TYPE(MapDebug);

// Has no build check of its own and relies on `OnCreated` having disabled the component.
void MapDebug::OnUpdate() {
    if (Input::WasKeyPressed(Key::F5)) Scenes::Load(Scenes::Active()->Name());
}
