#pragma once

#include "platform/scene/Component.h"

class PachinkoBall;
namespace Battle {
class SlotManager;
}
namespace Relics {
class RelicManager;
}

/// The shot that leaves a treasure room, a shop or a scenario: the left slots lead to the first branch, the right ones
/// to the last.
class NavOnlyController : public Component {
public:
    static void Describe(Fields<NavOnlyController>& fields);

    /// Places the orb.
    void Initialize();
    /// Arms it, and shows where the slots lead.
    void PrepareForNavigation();
    /// With no scene, to the map; with no time, in the usual time.
    void FadeAndLoad(std::string scene = {}, float fadeTime = 0);
    void LoadSelectedScene();

private:
    void OnActivated() override;

    void PachinkoBallDestroyed(Ref<PachinkoBall> lost);
    void HandleSlotTriggerActivated(int index);

    Ref<Relics::RelicManager> _relicManager;
    Ref<SceneObject> _navigationOrb;
    Ref<SceneObject> _ballStartTransform;
    Ref<Battle::SlotManager> _leftSlotManager, _rightSlotManager;
    float _fadeTime = 0.65f;

    Ref<PachinkoBall> _ball;
    /// The way is decided.
    bool _navStarted = false;
    std::string _selectedScene;
};
