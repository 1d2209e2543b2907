/*
 * Declares a class's character, its unlock rule and the texts and icon that describe the class. It
 * speaks to the rest of the menu through two events: one shared by all characters for orb drops,
 * and one of its own for presses. The pointer and animation handlers only pass on these events or
 * change the busy flag.
 */
#pragma once

#include "platform/text/Strings.h"
#include "platform/ui/Listeners.h"
#include "run/achievements/AchievementData.h"
#include "run/data/Class.h"

class Animator;
class Sprite;
class SpriteRenderer;
namespace Nubbin {
class AnimationEventBroadcaster;
}

namespace NubbinUI::MainMenu {

/// One class's character in the menu. It strolls about dropping orbs, and a press on it picks its class.
class SelectableCharacter : public Component, public ColliderPointerListener {
public:
    /// With the point at which the orb must appear.
    static inline Event<Vec2> OnDropOrbAnimationTrigger;

    static void Describe(Fields<SelectableCharacter>& fields);

    bool IsUnlocked() const;
    void SelectCharacter() { highlight->SetActive(true); }
    void DeselectCharacter() { highlight->SetActive(false); }
    void MoveAndDropOrb(Vec2 point);
    bool droppingOrb() const { return _droppingOrb; }

    // Belongs to one character, unlike the static drop event, so a listener has to subscribe to
    // each character. It passes the character that was pressed.
    Event<Ref<SelectableCharacter>> OnClassMouseSelected;

    Nubbin::ClassSystem::Class characterClass{};
    bool startsUnlocked = false;
    // Has no effect while startsUnlocked is true.
    Nubbin::Achievements::AchievementId unlockAchievementId =
        Nubbin::Achievements::AchievementId::POISON_AMOUNT_ON_ENEMY;
    /// World units a second.
    float walkSpeed = 5;
    Ref<SceneObject> highlight;
    Term classNameLocKey, classDescriptionLocKey, classRelicNameLocKey, classRelicDescriptionLocKey;
    Ref<Sprite> classRelicIcon;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnColliderPointerPress() override { OnClassMouseSelected(this); }

    void PlayDropOrbAnim(Vec2 point);
    void MoveFinished();
    void DropOrbTrigger() { OnDropOrbAnimationTrigger(_orbDropPosition); }
    void AnimationFinished() { _droppingOrb = false; }

    Ref<Animator> _anim;
    Ref<Nubbin::AnimationEventBroadcaster> _animBroadcaster;
    Ref<SpriteRenderer> _spriteRenderer;
    float _spriteWidthHalf = 0;
    // True from MoveAndDropOrb until the animation ends, the walk included.
    bool _droppingOrb = false;
    // Valid from PlayDropOrbAnim on, and sent by DropOrbTrigger.
    Vec2 _orbDropPosition{0, 0};
};

}  // namespace NubbinUI::MainMenu
