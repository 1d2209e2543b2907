/*
 * Runs a room where a ball falls through a pegboard into a row of prizes, and at a fork a second
 * ball picks the next room. Control passes through callbacks: the opened curtain arms the orb, a
 * slot trigger opens the confirmation panel, and a click there grants or skips the prize. Then
 * either the curtain closes or a navigation row takes the place of the prizes. _stage gates the
 * ball and slot handlers, so events left over from a finished shot do nothing. Both rows come from
 * CreateRow and share _slots and _fadeList.
 */
#include "world/minigame/PegMinigameManager.h"

#include "board/orbs/PachinkoBall.h"
#include "board/prediction/PredictionManager.h"
#include "platform/tween/Tween.h"
#include "run/data/MapDataPegMinigame.h"
#include "run/data/StaticGameData.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapNode.h"
#include "world/minigame/DynamicSlotTrigger.h"
#include "world/minigame/Reward.h"
#include "world/rewards/UpgradeConfirmationPanel.h"
#include "world/rooms/RoomExit.h"

namespace Nubbin::PegMinigame {

void PegMinigameManager::Describe(Fields<PegMinigameManager>& fields) {
    using Self = PegMinigameManager;
    // Runtime state such as _mapData, _ball, _stage and the two lists is not registered here.
    fields.Add("_mapDataDebug", &Self::_mapDataDebug)
        .Add("_minBoundaryX", &Self::_minBoundaryX)
        .Add("_maxBoundaryX", &Self::_maxBoundaryX)
        .Add("_boundaryY", &Self::_boundaryY)
        .Add("_bouncerVerticalOffset", &Self::_bouncerVerticalOffset)
        .Add("_fadeTime", &Self::_fadeTime)
        .Add("_prizeNotice", &Self::_prizeNotice)
        .Add("_forkNotice", &Self::_forkNotice)
        .Add("_slotPrefab", &Self::_slotPrefab)
        .Add("_relicManager", &Self::_relicManager)
        .Add("_navigationOrb", &Self::_navigationOrb)
        .Add("_ballStartTransform", &Self::_ballStartTransform)
        .Add("_upgradeConfirmationPanel", &Self::_upgradeConfirmationPanel)
        .Add("_playfieldMouseDetection", &Self::_playfieldMouseDetection);
}
REGISTER_TYPE(PegMinigameManager);

void PegMinigameManager::OnActivated() {
    Listen(PachinkoBall::OnPachinkoBallDestroyed, &PegMinigameManager::PachinkoBallDestroyed);
    Listen(NubbinUI::PostBattle::UpgradeOption::OnUpgradeOptionClicked,
           &PegMinigameManager::HandleUpgradeOptionClicked);
    Initialize();
}

void PegMinigameManager::Initialize() {
    // The debug data steps in when the cast yields nothing. With neither, setup stops before any
    // board, slot or orb exists.
    const auto room = StaticGameData::dataToLoad.As<MapDataPegMinigame>();
    _mapData = room ? room : _mapDataDebug;
    if (!_mapData) return Log::Error("MapData is not MapDataPegMinigame!");
    // The rewards must be filled first, because their count sets the number of slots in the row.
    _mapData->PopulateRewards();

    Instantiate(_mapData->background());
    const auto frame = Instantiate(_mapData->pegboardFrame());
    Scenes::Find<PredictionManager>()->Initialize(Instantiate(_mapData->pegLayout), frame, _relicManager);
    // Arming dereferences _ball, so CreateOrb below has to have run by the time the curtain
    // reports back.
    RoomExit::OpenCurtain(RoomExit::FindCurtain(), _fadeTime)
        ->Then(this, &PegMinigameManager::PrepareNavigationOrbForFiring);
    CreateRewardBouncersAndSlots();
    CreateOrb();
}

// Splits the span evenly. With bounds -8 and 8 and four slots the spacing is 4, the slots sit at
// -6, -2, 2 and 6, the bouncers at -4, 0 and 4, and the result is 2. The absolute values add up to
// the span only while the bounds lie on either side of zero.
float PegMinigameManager::CreateRow(int numberOfSlots, SlotHandler handler) {
    const float spacing = (std::abs(_minBoundaryX) + std::abs(_maxBoundaryX)) / static_cast<float>(numberOfSlots);
    const auto place = [this](Ref<SceneObject> prefab, float x, float y) {
        const auto object = Instantiate(prefab, {.position = Vec3(x, y, 0)});
        _fadeList.push_back(object->Get<FadeInOut>());
        return object;
    };
    // Only the references are dropped here. WaitAndSpawnNav must start the old row's fade before
    // this runs.
    _fadeList.clear();
    _slots.clear();
    for (int i = 0; i < numberOfSlots; ++i) {
        const float left = _minBoundaryX + static_cast<float>(i) * spacing;
        // Bouncers stand between neighbours, so a row has one fewer of them than slots and none at
        // its outer edges.
        if (i > 0) place(_mapData->bouncerPrefab, left, _boundaryY + _bouncerVerticalOffset);
        _slots.push_back(place(_slotPrefab, left + spacing / 2, _boundaryY)->GetInChildren<DynamicSlotTrigger>());
        _slots.back()->onSlotTriggerActivated.Add(this, handler);
    }
    return spacing / 2;
}

void PegMinigameManager::CreateRewardBouncersAndSlots() {
    const int prizes = static_cast<int>(_mapData->Rewards.size());
    const float width = CreateRow(prizes, &PegMinigameManager::HandleRewardSlotTriggerActivated);
    // The slot's number is the prize's index, which the trigger handler uses to look up Rewards
    // again.
    for (int i = 0; i < prizes; ++i) _slots[i]->Initialize(i, width, _mapData->Rewards[i]);
}

void PegMinigameManager::CreateNavigationBouncersAndSlots() {
    // The order must match HandleNavigationSlotTriggerActivated, where 0 means the first branch.
    // The node needs at least one child, which holds because this row is built only at a fork.
    const std::array branches{StaticGameData::currentNode->ChildNodes().front(),
                              StaticGameData::currentNode->RightChild()};
    const float width = CreateRow(std::ssize(branches), &PegMinigameManager::HandleNavigationSlotTriggerActivated);
    for (int i = 0; i < std::ssize(branches); ++i) {
        // There is no prize behind these slots, so the icon of the room ahead is set by hand.
        _slots[i]->Initialize(i, width, nullptr);
        _slots[i]->SetSprite(branches[i]->activeIcon(), Color::WHITE, Vec3(1));
    }
}

void PegMinigameManager::CreateOrb() {
    if (_ball) _ball->Object().Destroy();
    _ball = RoomExit::MakeOrb(_navigationOrb, _ballStartTransform->Position(), _relicManager);
}

void PegMinigameManager::PrepareNavigationOrbForFiring() {
    RoomExit::Arm(*_ball);
    _playfieldMouseDetection->SetActive(true);
}

// A ball lost before it reaches a slot is replaced and armed at once, so the shot repeats until a
// slot is hit. Once a prize is caught or the room is being left, no new ball appears.
void PegMinigameManager::PachinkoBallDestroyed() {
    if (_stage != Stage::PRIZE_SHOT && _stage != Stage::NAVIGATION_SHOT) return;
    CreateOrb();
    PrepareNavigationOrbForFiring();
}

void PegMinigameManager::HandleRewardSlotTriggerActivated(int index) {
    if (_stage != Stage::PRIZE_SHOT) return;
    _stage = Stage::PRIZE_CAUGHT;
    _indexSelected = index;
    _upgradeConfirmationPanel->Object().SetActive(true);
    _upgradeConfirmationPanel->PopulateDataForReward(_mapData->Rewards.at(index).get());
    for (const auto& slot : _slots) slot->DisableTooltips();
    // The ball is only switched off here; CreateOrb destroys it if a second shot follows.
    _ball->Object().SetActive(false);
}

void PegMinigameManager::HandleUpgradeOptionClicked(UpgradeType type, Ref<SceneObject>, Ref<SceneObject>) {
    constexpr float PAUSE_BETWEEN_ROWS = 0.5f;
    // _indexSelected is set only between a catch and the decision on it, and the exchange below
    // empties it, so a second click cannot grant the prize twice. Apart from inspecting, every
    // type but SKIP counts as taking the prize.
    if (type == UpgradeType::INSPECT_ORB_FOR_UPGRADE || RoomExit::IsInputBlocked() || !_indexSelected) return;
    const auto prize = _mapData->Rewards.at(*std::exchange(_indexSelected, std::nullopt));
    if (type != UpgradeType::SKIP) prize->Grant();
    _upgradeConfirmationPanel->Object().SetActive(false);

    if (RoomExit::IsBarredByDeath()) return;
    if (RoomExit::IsAtFork()) {
        Run(WaitAndSpawnNav(PAUSE_BETWEEN_ROWS));
    } else {
        RoomExit::ChooseFirstBranch();
        FadeAndLoad();
    }
}

Routine PegMinigameManager::WaitAndSpawnNav(float waitTime) {
    // This is still the prize row; the list is refilled when the navigation row is built below.
    for (const auto& piece : _fadeList) {
        if (piece) piece->FadeOut(true);
    }
    co_await Seconds(waitTime);
    // The stage changes only after the pause, so during it the slots and the ball handler still
    // ignore events.
    _stage = Stage::NAVIGATION_SHOT;
    _prizeNotice->SetActive(false);
    _forkNotice->SetActive(true);
    CreateOrb();
    PrepareNavigationOrbForFiring();
    CreateNavigationBouncersAndSlots();
}

void PegMinigameManager::HandleNavigationSlotTriggerActivated(int index) {
    if (_stage != Stage::NAVIGATION_SHOT) return;
    if (index == 0) {
        RoomExit::ChooseFirstBranch();
    } else {
        RoomExit::ChooseLastBranch();
    }
    FadeAndLoad();
}

void PegMinigameManager::FadeAndLoad() {
    const auto curtain = RoomExit::FindCurtain();
    if (!curtain) return Log::Warning("PegMinigame Manager trying to navigate with a missing curtain fade!");
    // Set before the curtain starts to close, so that during the fade a lost ball is not replaced
    // and no slot can choose another branch.
    _stage = Stage::LEAVING;
    RoomExit::CloseCurtain(curtain, _fadeTime, *this, [] { RoomExit::Load(); });
}

}  // namespace Nubbin::PegMinigame
