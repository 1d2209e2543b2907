/*
 * Runs a treasure room from the opening curtain to the way out. The state goes from UNOPENED
 * through RELIC_SELECTION to AWAITING_NAV_SHOT, and Skip can jump to the last from either of the
 * others. Buttons, the pointer and the end of the relic choice all end in OpenChest or Skip, which
 * check the state themselves, so repeated calls do no harm. Leaving leads either to the board, for
 * a shot that picks the road, or straight to the next room. Beside this, a count of bombs can
 * reload the scene as a bonus chest.
 */
#include "world/treasure/ChestScenarioController.h"

#include "board/pegs/Bomb.h"
#include "board/prediction/PredictionManager.h"
#include "hud/pause/PauseMenu.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/data/MapDataTreasure.h"
#include "run/data/StaticGameData.h"
#include "run/relics/RelicManager.h"
#include "world/rewards/BattleUpgradeCanvas.h"
#include "world/rewards/UpgradeConfirmationPanel.h"
#include "world/rooms/NavOnlyController.h"
#include "world/rooms/RoomExit.h"
#include "world/treasure/BonusChest.h"

namespace Scenarios {

namespace {

constexpr int ACCEPT_BUTTON_ID = 9;
constexpr int BACK_BUTTON_ID = 10;

}  // namespace

void ChestScenarioController::Describe(Fields<ChestScenarioController>& fields) {
    using Self = ChestScenarioController;
    fields.Add("introFadeTime", &Self::introFadeTime)
        .Add("curtainFadeTime", &Self::curtainFadeTime)
        .Add("cameraNavY", &Self::cameraNavY)
        .Add("cameraToNavMoveTime", &Self::cameraToNavMoveTime)
        .Add("relicManager", &Self::relicManager)
        .Add("chestHighlight", &Self::chestHighlight)
        .Add("BombContainer", &Self::BombContainer)
        .Add("clickTextContainer", &Self::clickTextContainer)
        .Add("relicGrantPopup", &Self::relicGrantPopup)
        .Add("navController", &Self::navController)
        .Add("playfieldMouseDetection", &Self::playfieldMouseDetection)
        .Add("pegLayout", &Self::pegLayout)
        .Add("navCurtain", &Self::navCurtain)
        .Add("skipButton", &Self::skipButton)
        .Add("chestOpenDelay", &Self::chestOpenDelay)
        .Add("chestOpenSound", &Self::chestOpenSound)
        .Add("bonusChestSound", &Self::bonusChestSound)
        .Method("OpenPressed", &Self::OpenPressed)
        .Method("SkipPressed", &Self::SkipPressed);
}
REGISTER_TYPE(ChestScenarioController);

void ChestScenarioController::OnCreated() {
    // This has to come before the curtain is opened, or it would stop that fade too.
    Tweens::StopAll();
    // Both requests are read and cleared in one step, so they hold for this room and not for the
    // treasure room after it.
    _isBonusChest = std::exchange(isBonusChest, false);
    _isRareChest = std::exchange(rareChestRequested, false);
    // A bonus room offers no bombs, and neither does a room entered after the act's allowance is
    // used up. With an allowance of 1, one opened bomb chest is enough to remove them.
    if (_isBonusChest || bombChestsOpened >= BOMB_CHESTS_ALLOWED_PER_AREA) BombContainer->Destroy();
    RoomExit::OpenCurtain(RoomExit::FindCurtain(), introFadeTime);
    BuildRoom();
    // Counted after BuildRoom, so that bombs among the pieces it instantiates are included.
    _bombsRemaining = static_cast<int>(Scenes::FindAll<Bomb>().size());
}

void ChestScenarioController::BuildRoom() {
    // Without room data nothing is built, and the navigation is not initialised here either.
    const auto room = StaticGameData::dataToLoad;
    if (!room) return;
    // Data of another kind gives null here. Such a room gets no doodads, but its background and
    // frame are still used.
    if (const auto treasure = room.As<MapDataTreasure>()) {
        for (const auto& doodad : treasure->scenarioDoodads) Instantiate(doodad);
    }
    if (room->background()) Instantiate(room->background());
    if (room->pegboardFrame()) {
        Scenes::Find<PredictionManager>()->Initialize(pegLayout, Instantiate(room->pegboardFrame()), relicManager);
    }
    navController->Initialize();
}

void ChestScenarioController::OnActivated() {
    Listen(Peg::OnPegActivated, [this](Peg::PegType type, Ref<Peg>) {
        if (type == Peg::PegType::BOMB) HandleBombDetonated();
    });
    // The end of the relic choice takes the same way out as the skip button.
    Listen(NubbinUI::PostBattle::BattleUpgradeCanvas::OnBattleUpgradeOver, &ChestScenarioController::Skip);
}

void ChestScenarioController::OnUpdate() {
    if (Input::WasPressed(ACCEPT_BUTTON_ID)) OpenPressed();
    if (Input::WasPressed(BACK_BUTTON_ID)) SkipPressed();
}

void ChestScenarioController::OnLateUpdate() {
    // Sampled after the frame's updates, so SkipPressed sees the panel as it stood before the
    // present press. If the press that closes the panel were judged by the panel's present state,
    // the order of updates would decide whether it also skipped the chest.
    _wasConfirming =
        static_cast<bool>(relicGrantPopup->GetInChildren<NubbinUI::PostBattle::UpgradeConfirmationPanel>());
}

void ChestScenarioController::OpenPressed() {
    if (!RoomExit::IsInputBlocked()) OpenChest();
}

void ChestScenarioController::SkipPressed() {
    if (!RoomExit::IsInputBlocked() && !_wasConfirming) Skip();
}

void ChestScenarioController::OpenChest() {
    if (_state != State::UNOPENED) return;
    const auto treasure = StaticGameData::dataToLoad.As<MapDataTreasure>();
    const float rareChance = treasure ? treasure->rareChance : Relics::RelicManager::CHEST_RARE_CHANCE;
    // A requested rare chest is settled without drawing a random number. Otherwise a chance of
    // 0.25 makes a roll of 0.2 rare and one of 0.3 common.
    const bool isRare = _isRareChest || Random::Value() <= rareChance;
    skipButton->GetInChildren<Text>()->SetTerm("Menu/Skip Relic");

    relicGrantPopup->Object().SetActive(true);
    relicGrantPopup->ConfigureForRelicGrantOnly(isRare ? Relics::RelicRarity::RARE : Relics::RelicRarity::COMMON);
    clickTextContainer->SetActive(false);
    chestHighlight->SetActive(false);
    GetInChildren<Animator>()->Trigger("Open");
    _state = State::RELIC_SELECTION;
    Run(PlayChestOpenSound());
}

Routine ChestScenarioController::PlayChestOpenSound() {
    co_await Seconds(chestOpenDelay);
    Get<AudioSource>()->PlayOneShot(chestOpenSound);
}

void ChestScenarioController::Skip() {
    // The state is set and its old value tested at once. The first call goes on from UNOPENED or
    // RELIC_SELECTION; a later one finds AWAITING_NAV_SHOT and returns, so the room is not left
    // twice.
    if (std::exchange(_state, State::AWAITING_NAV_SHOT) == State::AWAITING_NAV_SHOT) return;
    relicGrantPopup->Object().SetActive(false);
    clickTextContainer->SetActive(false);
    DisableSkipButton();
    // At a fork the player chooses the road with a shot. With a single road there is nothing to
    // aim for, so the first branch is taken and the load begins.
    if (RoomExit::IsAtFork()) return RevealBoard();
    RoomExit::ChooseFirstBranch();
    navController->FadeAndLoad();
}

void ChestScenarioController::DisableSkipButton() {
    constexpr float FADE_TIME = 0.2f;
    // The button stops taking presses at once, while its picture stays for the fade. The object is
    // switched off when the fade ends.
    skipButton->Get<Button>()->SetEnabled(false);
    Tweens::Fade(skipButton, 0, FADE_TIME)->Then(this, [this] { skipButton->Object().SetActive(false); });
}

void ChestScenarioController::RevealBoard() {
    // Pausing stays blocked until the camera has arrived; the tween's continuation lifts the
    // block.
    PauseMenu::PauseBlock = true;
    Tweens::MoveY(Camera::Main()->Object(), cameraNavY, cameraToNavMoveTime)->Then(this, [] {
        PauseMenu::PauseBlock = false;
    });
    navCurtain->SetEnabled(true);
    // The fade starts from full opacity whatever the curtain's alpha was. Its end calls
    // DisableCurtain, which is also what switches on the mouse detection over the playfield.
    Tweens::Fade(navCurtain, 0, curtainFadeTime)->From(1.0f)->Then(this, &ChestScenarioController::DisableCurtain);
    Run(PrepareForNavigation());
}

Routine ChestScenarioController::PrepareForNavigation() {
    constexpr float ARMING_DELAY = 0.1f;
    co_await Seconds(ARMING_DELAY);
    navController->PrepareForNavigation();
}

void ChestScenarioController::DisableCurtain() {
    playfieldMouseDetection->SetActive(true);
    navCurtain->SetEnabled(false);
}

void ChestScenarioController::HandleBombDetonated() {
    // The decrement stands first, so each bomb is counted whatever the other conditions say. With
    // two bombs the first leaves 1 and returns, and the second reaches 0 and goes on to the
    // allowance.
    if (--_bombsRemaining != 0 || _isBonusChest || bombChestsOpened >= BOMB_CHESTS_ALLOWED_PER_AREA) return;
    // Raised before the reload, so that the new room finds the allowance used. The same scene is
    // loaded again, this time with the bonus flag set.
    ++bombChestsOpened;
    LeaveForBonusChest(*navController, *this, bonusChestSound, Scenes::Active()->Name());
}

}  // namespace Scenarios
