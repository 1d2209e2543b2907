#pragma once

#include "world/rewards/UpgradeOption.h"

class DynamicSlotTrigger;
class FadeInOut;
class MapDataPegMinigame;
class PachinkoBall;
namespace NubbinUI::PostBattle {
class UpgradeConfirmationPanel;
}
namespace Relics {
class RelicManager;
}

namespace Nubbin::PegMinigame {

/// The minigame: one shot into a row of prizes, and at a fork a second that picks the way on.
class PegMinigameManager : public Component {
public:
    static void Describe(Fields<PegMinigameManager>& fields);

private:
    using UpgradeType = NubbinUI::PostBattle::UpgradeOption::UpgradeType;
    using SlotHandler = void (PegMinigameManager::*)(int index);
    enum class Stage { PRIZE_SHOT, PRIZE_CAUGHT, NAVIGATION_SHOT, LEAVING };

    void OnActivated() override;

    void Initialize();
    void CreateRewardBouncersAndSlots();
    void CreateNavigationBouncersAndSlots();
    /// Gives the width of each slot's trigger.
    float CreateRow(int numberOfSlots, SlotHandler handler);
    void CreateOrb();
    void PrepareNavigationOrbForFiring();
    void PachinkoBallDestroyed();
    void HandleRewardSlotTriggerActivated(int index);
    void HandleUpgradeOptionClicked(UpgradeType type, Ref<SceneObject> clickedButton, Ref<SceneObject> chosen);
    Routine WaitAndSpawnNav(float waitTime);
    void HandleNavigationSlotTriggerActivated(int index);
    void FadeAndLoad();

    Ref<MapDataPegMinigame> _mapDataDebug;
    /// The row of slots.
    float _minBoundaryX = -8;
    float _maxBoundaryX = 8;
    float _boundaryY = -10;
    float _bouncerVerticalOffset = 2;
    float _fadeTime = 0.6f;
    Ref<SceneObject> _slotPrefab;
    Ref<Relics::RelicManager> _relicManager;
    Ref<SceneObject> _navigationOrb;
    Ref<SceneObject> _ballStartTransform;
    Ref<NubbinUI::PostBattle::UpgradeConfirmationPanel> _upgradeConfirmationPanel;
    Ref<SceneObject> _playfieldMouseDetection;
    /// They tell the player what each of the two shots is for.
    Ref<SceneObject> _prizeNotice, _forkNotice;

    Ref<MapDataPegMinigame> _mapData;
    Ref<PachinkoBall> _ball;
    Stage _stage = Stage::PRIZE_SHOT;
    /// The prize that waits to be taken or skipped.
    std::optional<int> _indexSelected;
    std::vector<Ref<FadeInOut>> _fadeList;
    std::vector<Ref<DynamicSlotTrigger>> _slots;
};

}  // namespace Nubbin::PegMinigame
