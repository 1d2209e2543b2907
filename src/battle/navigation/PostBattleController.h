#pragma once

#include "platform/scene/Component.h"

class BattleController;
class DeckManager;
namespace Dedoruzur {
class DedoruzurManager;
}
namespace NubbinUI::PostBattle {
class BattleUpgradeCanvas;
}
namespace Relics {
class RelicManager;
}
namespace Worldmap {
class MapNode;
}

namespace Battle {

class PlayerHealthController;
class SlotManager;

/// What follows a won battle: the rewards, then the shot that picks the next room. Its object is off until then.
class PostBattleController : public Component {
public:
    // The character's animation flags.
    static constexpr const char* Celebration = "celebrate";
    static constexpr const char* Moving = "moving";

    static void Describe(Fields<PostBattleController>& fields);
    /// Which of a node's children a slot leads to; none for a dud.
    static std::optional<int> ChildForSlot(int slot, int childCount);

    Ref<NubbinUI::PostBattle::BattleUpgradeCanvas> upgradeOptionsCanvas() const { return _upgradeOptionsCanvas; }
    Ref<SceneObject> winSequence() const { return _winSequence; }
    /// For a player who dies after the victory.
    void FadeOutRewards() const;

    float endBattleMoveTime = 1.2f;

private:
    void OnActivated() override;

    void OnUpgradeFinished() { StartNavigation(); }
    void StartNavigation();
    void ShowWaysOn(const Worldmap::MapNode& node) const;
    void MoveFinished();
    void HandleSlotTriggerActivated(int index);
    void TriggerVictory();
    Routine WaitForCoinsToFinishCollecting();
    void MisNavigation();
    void CheckPegboardClearedAchievement() const;

    Ref<NubbinUI::PostBattle::BattleUpgradeCanvas> _upgradeOptionsCanvas;
    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;
    Ref<DeckManager> _deckManager;
    Ref<Relics::RelicManager> _relicManager;
    Ref<SlotManager> _leftSlotManager;
    Ref<SlotManager> _centerSlotManager;
    Ref<SlotManager> _rightSlotManager;
    Ref<SceneObject> _winSequence;
    float _slotVisualTweenDelay = 0.2f;
    float _slotVisualTweenDuration = 0.8f;
    Ref<PlayerHealthController> _playerHealthController;

    Ref<SceneObject> _player;
    Ref<BattleController> _battleController;
};

}  // namespace Battle
