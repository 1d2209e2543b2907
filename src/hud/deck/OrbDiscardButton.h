#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class Animator;
class BattleController;
class Text;

namespace UI::OrbDisplay {

/// Asks the battle to discard the orb in hand, and counts the discards of the turn. The battle applies every rule.
class OrbDiscardButton : public Component, public ColliderPointerListener {
public:
    static inline Event<> OnOrbDiscardButtonClicked;
    /// The next orb has reached the slot.
    static inline Event<> OnDiscardFinished;

    static void Describe(Fields<OrbDiscardButton>& fields);

    /// Raises the request, unless the game is paused.
    static void RequestDiscard();
    bool CanDiscard() const;

    void OnColliderPointerEnter() override;
    void OnColliderPointerExit() override;
    void OnColliderPointerPress() override { RequestDiscard(); }

    Ref<SceneObject> gamepadPrompt;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstRun() override;
    void OnUpdate() override;

    void UpdateDiscardCount();
    void ShowHovering();
    void ShowPrompt();
    void OrbDiscarded();
    void ActiveOrbReady();
    void ShotFired();
    void InputTypeChanged();

    Ref<BattleController> _battleController;
    Ref<Animator> _anim;
    Ref<Text> _text;
    /// An orb sits in the slot and has not been fired.
    bool _orbActive = false;
    /// An orb can be fired before its image has reached the slot.
    bool _firedSinceDraw = false;
    bool _hovering = false;
    bool _cachedCanDiscard = false;
};

}  // namespace UI::OrbDisplay
