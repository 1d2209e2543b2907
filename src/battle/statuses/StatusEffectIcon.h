#pragma once

#include "battle/statuses/StatusEffect.h"
#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class Image;
class Sprite;
class Text;

namespace Battle::StatusEffects {

/// Blinks the armour icon white whenever the armour is hit.
class FlashWithArmorHit : public Component {
public:
    static void Describe(Fields<FlashWithArmorHit>& fields);

    void FlashWhite();
    /// The picture to return to after a flash.
    void SetSprite(Ref<Sprite> sprite) { _defaultSprite = sprite; }

    float flashTime = 0.1f;
    Ref<Sprite> statusEffectFlash;

private:
    void OnActivated() override;
    Routine Flash();

    Ref<Image> _icon;
    Ref<Sprite> _defaultSprite;
    Ref<RunningRoutine> _flash;
};

/// One status in an icon row: its picture and its count. It explains itself under the pointer.
class StatusEffectIcon : public Component, public HoverListener {
public:
    static void Describe(Fields<StatusEffectIcon>& fields);

    void SetData(Ref<Sprite> sprite, int intensity, StatusEffectType type);
    /// The icon removes itself at 0 or below.
    void SetData(int intensity);
    Ref<FlashWithArmorHit> hitFlash() const { return _hitFlash; }
    void SetHitFlash(Ref<FlashWithArmorHit> flash);

    StatusEffectType effectType = StatusEffectType::None;

private:
    void OnPointerEnter() override { _isHovered = true; }
    void OnPointerExit() override;
    void OnUpdate() override;

    Ref<Text> _intensityText;
    Ref<Image> _image;
    Ref<FlashWithArmorHit> _hitFlash;
    bool _isHovered = false;
};

}  // namespace Battle::StatusEffects
