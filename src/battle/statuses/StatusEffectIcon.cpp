/*
 * Draws one status as a picture with a number, and lets an attached flash swap that picture
 * briefly when armour is hit. The icon passes its sprite on to the flash, which needs it to
 * restore the image afterwards. The tooltip is driven by a hover flag that the update reads.
 */
#include "battle/statuses/StatusEffectIcon.h"

#include "hud/tooltips/TooltipManager.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "run/health/PlayerHealthController.h"

namespace Battle::StatusEffects {

namespace {
constexpr Vec3 TOOLTIP_OFFSET{1, -1, 0};
}

void FlashWithArmorHit::Describe(Fields<FlashWithArmorHit>& fields) {
    fields.Add("flashTime", &FlashWithArmorHit::flashTime)
        .Add("statusEffectFlash", &FlashWithArmorHit::statusEffectFlash)
        .Add("_icon", &FlashWithArmorHit::_icon);
}
REGISTER_TYPE(FlashWithArmorHit);

void FlashWithArmorHit::OnActivated() {
    if (!_icon) _icon = Get<Image>();
    Listen(PlayerHealthController::OnArmourHit, &FlashWithArmorHit::FlashWhite);
}

void FlashWithArmorHit::FlashWhite() {
    // A new hit cancels the running flash and starts the time again: with 0.1 seconds, hits at 0
    // and 0.06 restore the picture at 0.16.
    Stop(_flash);
    _flash = Run(Flash());
}

Routine FlashWithArmorHit::Flash() {
    _icon->sprite = statusEffectFlash;
    co_await Seconds(flashTime);
    // The member is read after the wait, so a sprite set during the flash is the one restored.
    _icon->sprite = _defaultSprite;
}

void StatusEffectIcon::Describe(Fields<StatusEffectIcon>& fields) {
    fields.Add("_intensityText", &StatusEffectIcon::_intensityText).Add("_image", &StatusEffectIcon::_image);
}
REGISTER_TYPE(StatusEffectIcon);

void StatusEffectIcon::SetData(Ref<Sprite> sprite, int intensity, StatusEffectType type) {
    _image->sprite = sprite;
    if (_hitFlash) _hitFlash->SetSprite(sprite);
    effectType = type;
    SetData(intensity);
}

void StatusEffectIcon::SetData(int intensity) {
    // The object is destroyed here, so a caller that keeps a reference must check for that, as
    // CreateIcon does.
    if (intensity <= 0) {
        Log::Warning("StatusEffectIcon::SetData: Intensity was <= 0, deleting icon...");
        Object().Destroy();
        return;
    }
    _intensityText->SetText(std::to_string(intensity));
}

void StatusEffectIcon::SetHitFlash(Ref<FlashWithArmorHit> flash) {
    _hitFlash = flash;
    _hitFlash->SetSprite(_image->sprite);
}

void StatusEffectIcon::OnUpdate() {
    // Shown again at each update under the pointer, with the icon's current position.
    if (_isHovered && TooltipManager::Instance) {
        TooltipManager::Instance->ShowTooltipStatusEffect(effectType, Object().Position(), TOOLTIP_OFFSET, false);
    }
}

void StatusEffectIcon::OnPointerExit() {
    _isHovered = false;
    if (TooltipManager::Instance) TooltipManager::Instance->HideTooltip();
}

}  // namespace Battle::StatusEffects
