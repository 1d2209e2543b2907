/*
 * Turns an orb that enters a slot into an event carrying the slot's index, and shows what the slot
 * holds. Initialize must come first, to set the index and the size; a slot without a prize gets no
 * tooltip, and its picture can be set through SetSprite. The second type fades a whole group of
 * sprites.
 */
#include "world/minigame/DynamicSlotTrigger.h"

#include "board/orbs/PachinkoBall.h"
#include "hud/widgets/MouseOverDetector.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "world/minigame/Reward.h"

namespace {
/// Brings the slot in front of the board's pointer area, so that it can be hovered.
constexpr float Z_OFFSET = -15;
}  // namespace

void DynamicSlotTrigger::Describe(Fields<DynamicSlotTrigger>& fields) {
    fields.Add("iconSpriteRenderer", &DynamicSlotTrigger::iconSpriteRenderer)
        .Add("col", &DynamicSlotTrigger::col)
        .Add("funnel", &DynamicSlotTrigger::funnel);
}
REGISTER_TYPE(DynamicSlotTrigger);

// Meant for one call per slot: another would shift it by a further -15 and add the hover listeners
// again.
void DynamicSlotTrigger::Initialize(int slotIndex, float width, Prize prize) {
    index = slotIndex;
    reward = std::move(prize);
    col->SetSize({width, col->Size().y});
    funnel->SetLocalScale(Vec3(width, 1, 1));
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(0, 0, Z_OFFSET));
    if (!reward) return;

    SetSprite(reward->GetSprite(), reward->GetSpriteColor(), reward->GetSpriteLocalScale());
    const auto hover = GetInChildren<NubbinUI::MouseOverDetector>();
    hover->OnMouseEntered.Add(this, [this] {
        if (_shouldDisplayTooltip) reward->DrawTooltip(Object().Position());
    });
    hover->OnMouseExited.Add(this, [this] { reward->DisableTooltip(); });
}

void DynamicSlotTrigger::SetSprite(Ref<Sprite> sprite, Color color, Vec3 scale) {
    iconSpriteRenderer->sprite = sprite;
    iconSpriteRenderer->color = color;
    SceneObject& icon = iconSpriteRenderer->Object();
    // Scales the icon's present size by x alone, so calls add up: 0.5 twice leaves a quarter.
    icon.SetLocalScale(icon.LocalScale() * scale.x);
}

void DynamicSlotTrigger::DisableTooltips() {
    // The flag stops later hovers; the call below takes down a tooltip that is already showing.
    _shouldDisplayTooltip = false;
    if (reward) reward->DisableTooltip();
}

void DynamicSlotTrigger::OnTriggerEntered(Collider& other) {
    if (other.Has<PachinkoBall>()) onSlotTriggerActivated(index);
}

void FadeInOut::Describe(Fields<FadeInOut>& fields) { fields.Add("FadeTime", &FadeInOut::FadeTime); }
REGISTER_TYPE(FadeInOut);

void FadeInOut::FadeOut(bool disable) {
    Fade(1, 0);
    // The timer runs as long as the fade, so the object goes only once its sprites are clear.
    if (disable) Tweens::Timer(this, FadeTime)->Then(this, [this] { Object().SetActive(false); });
}

void FadeInOut::Fade(float from, float to) const {
    for (const auto& renderer : Object().GetAllInChildren<SpriteRenderer>())
        Tweens::Fade(renderer, to, FadeTime)->From(from);
}
