/*
 * Carries the player from a won battle to the next room. Activation opens the rewards canvas,
 * whose end event starts navigation. If the current node has no children, the win sequence starts
 * at once; otherwise the player walks to the centre, the slots show where they lead, and a ball is
 * armed when the walk ends. The slot it hits is turned into a child index: a hit stores the index
 * in StaticGameData and starts the win sequence once the coins have settled, while a dud costs
 * health or a relic use and, if the player survives, resets navigation.
 */
#include "battle/navigation/PostBattleController.h"

#include "battle/flow/BattleController.h"
#include "battle/flow/Emoter.h"
#include "battle/navigation/SlotManager.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegCoinOverlay.h"
#include "board/slots/SlotTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/health/PlayerHealthController.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapNode.h"
#include "world/rewards/BattleUpgradeCanvas.h"

namespace Battle {

using NubbinUI::PostBattle::BattleUpgradeCanvas;
using PegBehaviour::PegCoinOverlay;
using Relics::RelicEffect;
using Worldmap::MapNode;

namespace {
// Slots are numbered from the left: lower indexes belong to the left group, higher ones to the
// right group.
constexpr int MIDDLE_SLOT = 2;
constexpr float REWARD_FADE_SECONDS = 0.4f;
constexpr float COIN_CHECK_SECONDS = 0.4f;
constexpr float LONGEST_COIN_WAIT = 2.5f;
}  // namespace

// The player and the battle controller are not listed because OnActivated finds them by tag.
void PostBattleController::Describe(Fields<PostBattleController>& fields) {
    using Self = PostBattleController;
    fields.Add("_upgradeOptionsCanvas", &Self::_upgradeOptionsCanvas)
        .Add("_dedoruzurManager", &Self::_dedoruzurManager)
        .Add("_deckManager", &Self::_deckManager)
        .Add("_relicManager", &Self::_relicManager)
        .Add("_leftSlotManager", &Self::_leftSlotManager)
        .Add("_centerSlotManager", &Self::_centerSlotManager)
        .Add("_rightSlotManager", &Self::_rightSlotManager)
        .Add("_winSequence", &Self::_winSequence)
        .Add("endBattleMoveTime", &Self::endBattleMoveTime)
        .Add("_slotVisualTweenDelay", &Self::_slotVisualTweenDelay)
        .Add("_slotVisualTweenDuration", &Self::_slotVisualTweenDuration)
        .Add("_playerHealthController", &Self::_playerHealthController);
}
REGISTER_TYPE(PostBattleController);

void PostBattleController::OnActivated() {
    Listen(BattleUpgradeCanvas::OnBattleUpgradeOver, &PostBattleController::OnUpgradeFinished);
    Listen(SlotTrigger::onSlotTriggerActivated, &PostBattleController::HandleSlotTriggerActivated);
    Listen(Peg::OnPegActivated, &PostBattleController::CheckPegboardClearedAchievement);
    _player = Scenes::FindWithTag("Player");
    _battleController = Scenes::FindWithTag("GameController")->Get<BattleController>();

    // The canvas gets its data before it is switched on, so it is never activated unconfigured
    // here.
    _upgradeOptionsCanvas->ConfigureForPostBattleRewards(_deckManager, _playerHealthController);
    _upgradeOptionsCanvas->Object().SetActive(true);
}

// Does nothing when the canvas carries no CanvasGroup. The canvas object stays active, only its
// group fades.
void PostBattleController::FadeOutRewards() const {
    if (const auto group = _upgradeOptionsCanvas->Get<CanvasGroup>()) Tweens::Fade(group, 0, REWARD_FADE_SECONDS);
}

void PostBattleController::CheckPegboardClearedAchievement() const {
    _battleController->CheckPegboardClearedAchievement();
}

void PostBattleController::StartNavigation() {
    // Cleared on both paths, before it is known whether another room follows.
    StaticGameData::dataToLoad = nullptr;
    const auto node = StaticGameData::currentNode;
    // A missing node is treated like the last one: there is no shot to take, so the celebration
    // goes on and the win sequence starts directly.
    if (!node || node->ChildNodes().empty()) {
        _player->Get<Animator>()->SetBool(Celebration, true);
        _winSequence->SetActive(true);
        return;
    }

    _player->Get<Animator>()->SetBool(Moving, true);
    // The ball is armed in MoveFinished, so the walk has to end before that step of navigation
    // happens.
    Tweens::MoveX(_player, 0, endBattleMoveTime)->Then(this, &PostBattleController::MoveFinished);
    _battleController->RemoveClearedPegs();
    _battleController->damageAmounts().clear();
    _battleController->PreparePegsForNavigation();
    ShowWaysOn(*node);
}

// Needs at least one child, which StartNavigation has checked. The looks chosen here must agree
// with ChildForSlot, or a slot would show one room and lead to another.
void PostBattleController::ShowWaysOn(const MapNode& node) const {
    const auto showRoom = [this](Ref<SlotManager> slots, Ref<MapNode> room) {
        slots->ConfigureForNavigation(room->activeIcon(), MapNode::GetColorForNodeType(room->RoomType),
                                      _slotVisualTweenDelay, _slotVisualTweenDuration);
    };
    for (const auto& slots : {_leftSlotManager, _centerSlotManager, _rightSlotManager}) slots->Object().SetActive(true);

    const auto& rooms = node.ChildNodes();
    // A single room takes the three slots around the middle: the whole centre group and the inner
    // half of each side group.
    if (rooms.size() == 1) {
        const Color color = MapNode::GetColorForNodeType(rooms.front()->RoomType);
        for (const auto& slots : {_leftSlotManager, _rightSlotManager}) {
            slots->ConfigureHalfNavigation(color, _slotVisualTweenDelay, _slotVisualTweenDuration);
        }
        showRoom(_centerSlotManager, rooms.front());
        return;
    }

    showRoom(_leftSlotManager, rooms.front());
    showRoom(_rightSlotManager, rooms.back());
    if (rooms.size() == 2) {
        _centerSlotManager->ConfigureDudNavigation();
    } else {
        showRoom(_centerSlotManager, rooms[1]);
    }
}

void PostBattleController::MoveFinished() {
    _player->Get<Animator>()->SetBool(Moving, false);
    _player->GetInChildren<Emoter>()->ShowEmote(Emoter::Emote::QUESTION);
    _battleController->ArmNavigationBall();
}

// With one child, slots 1 to 3 give child 0 and slots 0 and 4 give none. With two, slots 0 and 1
// give child 0, slot 2 gives none, and slots 3 and 4 give child 1. With three, slot 2 gives child
// 1 and the right side gives child 2.
std::optional<int> PostBattleController::ChildForSlot(int slot, int childCount) {
    if (childCount == 1) return std::abs(slot - MIDDLE_SLOT) <= 1 ? std::optional(0) : std::nullopt;
    if (slot == MIDDLE_SLOT) return childCount >= 3 ? std::optional(1) : std::nullopt;
    return slot < MIDDLE_SLOT ? 0 : childCount - 1;
}

void PostBattleController::HandleSlotTriggerActivated(int index) {
    // An orb may graze a second slot. By then it has either picked its room or been replaced by one not yet fired.
    const auto orb = _battleController->activePachinkoBall();
    if (!_battleController->IsNavigating() || !orb || orb->Get<PachinkoBall>()->available()) return;

    if (const auto child = ChildForSlot(index, static_cast<int>(StaticGameData::currentNode->ChildNodes().size()))) {
        // Stored before TriggerVictory, so the choice is in place by the time the win sequence is
        // switched on.
        StaticGameData::chosenNextNodeIndex = *child;
        TriggerVictory();
    } else {
        MisNavigation();
    }
}

void PostBattleController::TriggerVictory() {
    _battleController->NavigationSuccessful();
    const int hits = _battleController->NumPegsHit();
    // The hit count is tested first, so no relic use is attempted when there is nothing to heal.
    // Twelve pegs hit on the way heal 12.
    if (hits > 0 && _relicManager->AttemptUseRelic(RelicEffect::SUPER_BOOTS)) {
        _playerHealthController->Heal(static_cast<float>(hits));
    }
    _player->GetInChildren<Emoter>()->HideEmote();
    _player->Get<Animator>()->SetBool(Celebration, false);
    Run(WaitForCoinsToFinishCollecting());
}

Routine PostBattleController::WaitForCoinsToFinishCollecting() {
    // The limit is tested before each pause, not during it. Pauses of 0.4 seconds start at 0, 0.4
    // and so on up to 2.4, so the longest wait is seven pauses, about 2.8 seconds.
    for (float waited = 0; PegCoinOverlay::ongoingCoinCollections > 0 && waited < LONGEST_COIN_WAIT;
         waited += COIN_CHECK_SECONDS) {
        co_await Seconds(COIN_CHECK_SECONDS);
    }
    _winSequence->SetActive(true);
    // The wait may have given up with collections still counted, so the shared count is set back
    // to zero.
    PegCoinOverlay::ongoingCoinCollections = 0;
}

// The same relic that heals on a successful shot replaces the damage here.
void PostBattleController::MisNavigation() {
    if (!_relicManager->AttemptUseRelic(RelicEffect::SUPER_BOOTS)) {
        _playerHealthController->Damage(_dedoruzurManager->GetModifiedMisnavigationDamage());
    }
    // Health is read after the damage, since the miss itself may kill the player; then no further
    // shot is set up.
    if (_playerHealthController->CurrentHealth() > 0) _battleController->ResetNavigationAfterFailure();
}

}  // namespace Battle
