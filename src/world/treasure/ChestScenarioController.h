#pragma once

#include "platform/core/ClassWide.h"
#include "platform/ui/Listeners.h"

class AudioClip;
class Image;
class NavOnlyController;
namespace NubbinUI::PostBattle {
class BattleUpgradeCanvas;
}
namespace Relics {
class RelicManager;
}

namespace Scenarios {

/// The chest of a treasure room. Setting off every bomb on the board below it earns a second chest, once an act.
class ChestScenarioController : public Component, public ColliderPointerListener {
public:
    enum class State { UNOPENED = 0, RELIC_SELECTION = 1, AWAITING_NAV_SHOT = 2 };

    static constexpr int BOMB_CHESTS_ALLOWED_PER_AREA = 1;

    /// In the present act; saved with the map.
    static inline int& bombChestsOpened = ClassWide(0);
    /// Both speak of the next treasure room to start.
    static inline bool& isBonusChest = ClassWide(false);
    static inline bool& rareChestRequested = ClassWide(false);

    static void Describe(Fields<ChestScenarioController>& fields);

    State CurrentState() const { return _state; }
    void OpenChest();
    /// Leaves the chest, opened or not.
    void Skip();

    Ref<Relics::RelicManager> relicManager;
    Ref<SceneObject> chestHighlight;
    Ref<SceneObject> BombContainer;
    Ref<SceneObject> clickTextContainer;
    Ref<NubbinUI::PostBattle::BattleUpgradeCanvas> relicGrantPopup;
    Ref<NavOnlyController> navController;
    Ref<SceneObject> playfieldMouseDetection;
    Ref<SceneObject> pegLayout;
    Ref<Image> navCurtain;
    Ref<Image> skipButton;
    Ref<AudioClip> chestOpenSound, bonusChestSound;
    float cameraNavY = 2;
    // Seconds.
    float introFadeTime = 0.6f;
    float curtainFadeTime = 1;
    float cameraToNavMoveTime = 2;
    float chestOpenDelay = 0.1f;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnColliderPointerEnter() override { chestHighlight->SetActive(_state == State::UNOPENED); }
    void OnColliderPointerExit() override { chestHighlight->SetActive(false); }
    void OnColliderPointerPress() override { OpenPressed(); }

    void OpenPressed();
    void SkipPressed();
    void BuildRoom();
    Routine PlayChestOpenSound();
    void DisableSkipButton();
    void RevealBoard();
    Routine PrepareForNavigation();
    void DisableCurtain();
    void HandleBombDetonated();

    State _state = State::UNOPENED;
    bool _isBonusChest = false;
    bool _isRareChest = false;
    /// As the last frame ended. Cancelling then only closes the relic's details.
    bool _wasConfirming = false;
    int _bombsRemaining = 0;
};

}  // namespace Scenarios
