/*
 * Maps each slime to a colour and a physics material, and shows or removes the coat on the peg's
 * child object. A round peg's coat is animated: `ApplySlime` triggers the entry,
 * `StartSlimeDestruction` the exit, and `SlimeOffFinished` switches the object off at the end.
 * `_isDisappearing` ties these together. A long peg's coat is a tinted mesh that simply appears.
 */
#include "board/pegs/PegSlime.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Battle::PegBehaviour {

using SlimeType = Peg::SlimeType;

void PegSlimeBehaviour::Describe(Fields<PegSlimeBehaviour>& fields) {
    fields.Add("enemyColor", &PegSlimeBehaviour::enemyColor)
        .Add("yolkColor", &PegSlimeBehaviour::yolkColor)
        .Add("bounceColor", &PegSlimeBehaviour::bounceColor)
        .Add("healColor", &PegSlimeBehaviour::healColor)
        .Add("slowMaterial", &PegSlimeBehaviour::slowMaterial)
        .Add("yolkMaterial", &PegSlimeBehaviour::yolkMaterial)
        .Add("bouncyMaterial", &PegSlimeBehaviour::bouncyMaterial);
}

// The collider sits on the peg above this child. Its material is remembered here as the answer for
// slimes that don't change the bounce.
void PegSlimeBehaviour::OnCreated() {
    if (const auto collider = GetInParents<Collider>()) _defaultMaterial = collider->GetMaterial();
}

Color PegSlimeBehaviour::GetColorForSlimeType(SlimeType slime) const {
    switch (slime) {
        case SlimeType::Slow: return enemyColor;
        case SlimeType::Yolk: return yolkColor;
        case SlimeType::BouncySlime: return bounceColor;
        case SlimeType::HealSlime: return healColor;
        default: return Color::WHITE;
    }
}

Ref<PhysicsMaterial> PegSlimeBehaviour::GetMaterialForSlimeType(SlimeType slime) const {
    switch (slime) {
        case SlimeType::Slow: return slowMaterial;
        case SlimeType::Yolk: return yolkMaterial;
        case SlimeType::BouncySlime: return bouncyMaterial;
        // Healing slime ends up here too: it has a colour of its own but bounces like a bare peg.
        default: return _defaultMaterial;
    }
}

void RegularPegSlimeBehaviour::Describe(Fields<RegularPegSlimeBehaviour>& fields) {
    fields.Base<PegSlimeBehaviour>()
        .Add("webColor", &RegularPegSlimeBehaviour::webColor)
        .Add("noBounceMaterial", &RegularPegSlimeBehaviour::noBounceMaterial)
        .Add("flameAnimator", &RegularPegSlimeBehaviour::flameAnimator)
        .Add("coats", &RegularPegSlimeBehaviour::coats)
        .Method("SlimeOffFinished", &RegularPegSlimeBehaviour::SlimeOffFinished);
}
REGISTER_TYPE(RegularPegSlimeBehaviour);

void RegularPegSlimeBehaviour::OnCreated() {
    PegSlimeBehaviour::OnCreated();
    _defaultAnimator = GetInChildren<Animator>()->Animations();
}

void RegularPegSlimeBehaviour::OnDeactivated() {
    // An exit animation cut short by the deactivation may never send its last event, so the
    // removal is completed here.
    if (_isDisappearing) SlimeOffFinished();
}

Color RegularPegSlimeBehaviour::GetColorForSlimeType(SlimeType slime) const {
    return slime == SlimeType::Web ? webColor : PegSlimeBehaviour::GetColorForSlimeType(slime);
}

Ref<PhysicsMaterial> RegularPegSlimeBehaviour::GetMaterialForSlimeType(SlimeType slime) const {
    return slime == SlimeType::Web ? noBounceMaterial : PegSlimeBehaviour::GetMaterialForSlimeType(slime);
}

void RegularPegSlimeBehaviour::ApplySlime(SlimeType slime) {
    // Cancels a removal under way, so that a late event from the old exit animation cannot switch
    // the new coat off.
    _isDisappearing = false;
    Object().SetActive(true);
    const auto renderer = Get<SpriteRenderer>();
    renderer->color = GetColorForSlimeType(slime);
    // A slime without an entry keeps the sprite that was there before.
    if (coats.contains(slime)) renderer->sprite = coats[slime];

    // The first animator plays the coat; any further ones play its shine, which flames lack.
    const bool burns = slime == SlimeType::FlameOverlay;
    // Inactive animators are included because flames switch the shine off, and the next slime has
    // to find it again to switch it back on. At least one animator must exist, since `front()` is
    // used unchecked.
    const auto animators = Object().GetAllInChildren<Animator>(Search::INCLUDE_INACTIVE);
    if (burns || _defaultAnimator) animators.front()->SetAnimations(burns ? flameAnimator : _defaultAnimator);
    for (const auto& animator : animators) {
        if (animator != animators.front()) animator->Object().SetActive(!burns);
        animator->Trigger("SlimeOn");
    }
}

void RegularPegSlimeBehaviour::StartSlimeDestruction() {
    // On an object that is inactive, perhaps through its parent, no exit animation would play to
    // its end, so the object's own switch goes off directly.
    if (!Object().IsActive()) return Object().SetActive(false);
    _isDisappearing = true;
    for (const auto& animator : Object().GetAllInChildren<Animator>()) animator->Trigger("SlimeOff");
}

void RegularPegSlimeBehaviour::SlimeOffFinished() {
    // The flag is cleared before the switch-off, so `OnDeactivated` finds nothing left to finish.
    if (std::exchange(_isDisappearing, false)) Object().SetActive(false);
}

void LongPegSlimeBehaviour::Describe(Fields<LongPegSlimeBehaviour>& fields) {
    fields.Base<PegSlimeBehaviour>().Add("scaleMod", &LongPegSlimeBehaviour::scaleMod);
}
REGISTER_TYPE(LongPegSlimeBehaviour);

Ref<PhysicsMaterial> LongPegSlimeBehaviour::GetMaterialForSlimeType(SlimeType slime) const {
    // Webs and flames are not for long pegs: asking for their material logs a warning and gives
    // null.
    if (slime != SlimeType::Web && slime != SlimeType::FlameOverlay)
        return PegSlimeBehaviour::GetMaterialForSlimeType(slime);
    Log::Warning("Material requested for unknown slime type: {}", EnumName(slime));
    return nullptr;
}

void LongPegSlimeBehaviour::ApplySlime(SlimeType slime) {
    Object().SetActive(true);
    Get<MeshRenderer>()->color = GetColorForSlimeType(slime);
}

void SlimeOnlyAnimationHelper::Describe(Fields<SlimeOnlyAnimationHelper>& fields) {
    fields.Method("SlimeOffFinished", &SlimeOnlyAnimationHelper::SlimeOffFinished);
}
REGISTER_TYPE(SlimeOnlyAnimationHelper);

}  // namespace Battle::PegBehaviour
