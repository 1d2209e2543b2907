/*
 * Walks a character to a drop point, plays its drop animation and tells the board when to make the
 * orb. MoveAndDropOrb starts the walk, or skips it when the character is near enough, and
 * PlayDropOrbAnim stores the point and triggers the animation. The animation's own events then do
 * the rest: its action announces the stored point, and its end marks the character as free again.
 */
#include "frontend/menu/SelectableCharacter.h"

#include "frontend/menu/AnimationEventBroadcaster.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "run/achievements/AchievementManager.h"

namespace NubbinUI::MainMenu {

namespace {
constexpr std::string_view MovingAnimParam = "moving";
constexpr std::string_view DropOrbAnimParam = "drop_orb";
}  // namespace

void SelectableCharacter::Describe(Fields<SelectableCharacter>& fields) {
    fields.Add("unlockAchievementId", &SelectableCharacter::unlockAchievementId)
        .Add("characterClass", &SelectableCharacter::characterClass)
        .Add("startsUnlocked", &SelectableCharacter::startsUnlocked)
        .Add("walkSpeed", &SelectableCharacter::walkSpeed)
        .Add("highlight", &SelectableCharacter::highlight)
        .Add("classNameLocKey", &SelectableCharacter::classNameLocKey)
        .Add("classDescriptionLocKey", &SelectableCharacter::classDescriptionLocKey)
        .Add("classRelicNameLocKey", &SelectableCharacter::classRelicNameLocKey)
        .Add("classRelicDescriptionLocKey", &SelectableCharacter::classRelicDescriptionLocKey)
        .Add("classRelicIcon", &SelectableCharacter::classRelicIcon);
}
REGISTER_TYPE(SelectableCharacter);

void SelectableCharacter::OnCreated() {
    _anim = GetInChildren<Animator>();
    _animBroadcaster = GetInChildren<Nubbin::AnimationEventBroadcaster>();
    _spriteRenderer = GetInChildren<SpriteRenderer>();
    // Measured once, so a later change in the sprite's size does not alter where the character
    // stops.
    _spriteWidthHalf = _spriteRenderer->WorldBounds().Size().x / 2;
}

void SelectableCharacter::OnActivated() {
    Listen(_animBroadcaster->OnAnimationAction, &SelectableCharacter::DropOrbTrigger);
    Listen(_animBroadcaster->OnAnimationFinished, &SelectableCharacter::AnimationFinished);
}

bool SelectableCharacter::IsUnlocked() const {
    // A class that starts unlocked never consults its achievement.
    return startsUnlocked || Nubbin::Achievements::AchievementManager::IsUnlocked(unlockAchievementId);
}

void SelectableCharacter::MoveAndDropOrb(Vec2 point) {
    // Set before the walk, so the character counts as busy on the way too, until AnimationFinished
    // clears it.
    _droppingOrb = true;
    const float offset = point.x - Object().Position().x;
    // With a half width of 1, a point up to 0.5 away on either side is dropped on without walking.
    if (std::abs(offset) <= _spriteWidthHalf / 2) return PlayDropOrbAnim(point);

    _spriteRenderer->flipX = offset < 0;
    _anim->SetBool(MovingAnimParam, true);
    // Stops half a sprite short, on the side it came from: from x 0 with a half width of 1, a
    // point at 6 gives 5 and one at -6 gives -5.
    const float besidePoint = point.x - Math::Sign(offset) * _spriteWidthHalf;
    Tweens::MoveX(Object(), besidePoint, std::abs(offset) / walkSpeed)->Then(this, [this, point] {
        PlayDropOrbAnim(point);
    });
}

void SelectableCharacter::PlayDropOrbAnim(Vec2 point) {
    // Stored before the trigger, because the animation's action event brings no point of its own.
    _orbDropPosition = point;
    MoveFinished();
    _anim->Trigger(DropOrbAnimParam);
}

void SelectableCharacter::MoveFinished() { _anim->SetBool(MovingAnimParam, false); }

}  // namespace NubbinUI::MainMenu
