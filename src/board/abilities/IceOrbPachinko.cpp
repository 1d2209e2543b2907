/*
 * Starts the orb on the piercing layer with the ice sprite, and makes it solid when the base
 * reports a peg that ends the pierce.
 */
#include "board/abilities/IceOrbPachinko.h"

#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

void IceOrbPachinko::Describe(Fields<IceOrbPachinko>& fields) {
    fields.Add("pierceSprite", &IceOrbPachinko::pierceSprite).Add("_originalSprite", &IceOrbPachinko::_originalSprite);
}
REGISTER_TYPE(IceOrbPachinko);

void IceOrbPachinko::OnActivated() {
    PierceBehavior::OnActivated();
    CanPierce = true;
    // Without this flag RestartPierceForSimulation would leave CanPierce false after a predicted
    // flight that met a peg.
    ShouldPierceOnRestart = true;

    // A copy of a frozen orb already shows the ice.
    if (const auto renderer = GetInChildren<SpriteRenderer>(); renderer && !_originalSprite)
        _originalSprite = renderer->sprite;
    ShowIce(true);
}

void IceOrbPachinko::HandleCriticalHit() {
    PierceBehavior::HandleCriticalHit();
    CanPierce = false;
    // The restart does not bring the sprite back, so the dummy has to keep the ice.
    if (!IsOnDummy()) ShowIce(false);
}

void IceOrbPachinko::ShowIce(bool frozen) const {
    if (const auto animator = GetInChildren<Animator>()) animator->SetEnabled(!frozen);
    if (const auto renderer = GetInChildren<SpriteRenderer>())
        renderer->sprite = frozen ? pierceSprite : _originalSprite;
}
