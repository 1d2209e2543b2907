/*
 * Shows damage, heal and crit labels by taking a FloatingText from the pool, colouring and placing
 * it, and then activating it. Depth steps down from label to label while the previous one is still
 * on show, and starts again at 0 otherwise. The depth and the previous label are static, so all
 * displays share them.
 */
#include "hud/bars/DamageCountDisplay.h"

#include "common/ObjectPool.h"
#include "hud/bars/FloatingText.h"
#include "platform/text/Text.h"
#include "platform/text/TextParameters.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr float OUTDATED_OPACITY = 0.85f;
constexpr float DEPTH_STEP = 0.001f;

}  // namespace

void DamageCountDisplay::Describe(Fields<DamageCountDisplay>& fields) {
    fields.Add("_uiCanvas", &DamageCountDisplay::_uiCanvas)
        .Add("_damageLabelPool", &DamageCountDisplay::_damageLabelPool)
        .Add("textFullOpacityTime", &DamageCountDisplay::textFullOpacityTime)
        .Add("critTextColor", &DamageCountDisplay::critTextColor)
        .Add("healTextColor", &DamageCountDisplay::healTextColor);
}
REGISTER_TYPE(DamageCountDisplay);

void DamageCountDisplay::OnActivated() {
    if (!_damageLabelPool) _damageLabelPool = Object().Add<ObjectPool>();
}

Ref<FloatingText> DamageCountDisplay::CreateText(std::string textOrLocKey, Vec2 position, Color color, bool localize) {
    const auto number = _damageLabelPool->GetPooledObject<FloatingText>();
    if (!number) return nullptr;
    SceneObject& object = number->Object();
    object.SetActive(true);

    // With a lifetime of 1 and full opacity for 0.25, the fade waits 0.25 s and lasts 0.75 s,
    // ending along with the movement.
    if (number->timeToFade > textFullOpacityTime) {
        const Ref<Text> text = number->Get<Text>();
        // Stops a fade left from the label's last use before the colour is reset.
        Tweens::Stop(text);
        text->color = color.WithAlpha(1);
        Tweens::Fade(text, 0, number->timeToFade - textFullOpacityTime)->Delayed(textFullOpacityTime);
        // Has to precede the placing, which uses the depth it may reset, and the activation: a
        // reused label that is its own predecessor is still disabled here, so it counts as gone.
        TakeOverFromPrevious(text);
    }

    object.SetParent(_uiCanvas->Object());
    object.SetAsLastSibling();
    // Placed before activation, because FloatingText starts from the position it finds.
    // Overlapping labels get depths of 0, -0.001, -0.002.
    object.SetPosition(Vec3(position, runningZOffset));
    runningZOffset -= DEPTH_STEP;

    if (localize) {
        number->ActivateLocalized(std::move(textOrLocKey), false);
    } else {
        number->Activate(std::move(textOrLocKey), false);
    }
    return number;
}

void DamageCountDisplay::TakeOverFromPrevious(Ref<Text> text) {
    if (_previous && _previous->IsActiveAndEnabled()) {
        _previous->color.a = OUTDATED_OPACITY;
    } else {
        runningZOffset = 0;
    }
    _previous = text;
}

void DamageCountDisplay::DisplayDamage(float damage, Vec2 position) {
    CreateText(fmt::format("{}", damage), position, Color::WHITE);
}

void DamageCountDisplay::DisplayHeal(float amount, Vec2 position) {
    CreateText(fmt::format("{}", amount), position, healTextColor);
}

void DamageCountDisplay::DisplayCritText(int critCount, Vec2 position, bool allowMulticrit) {
    const auto text =
        CreateText(allowMulticrit && critCount > 1 ? "multi_crit" : "Crit!", position, critTextColor, true);
    // A critCount of 3 selects the multi-crit term only if allowMulticrit is set. The text is null
    // when the pool was empty.
    if (const auto parameters = text ? text->Get<TextParameters>() : nullptr) parameters->Set("CRIT_COUNT", critCount);
}
