/*
 * Chooses the orb's sprite from the state of the crit, once when the orb first runs and again at
 * the first crit signalled later. Both paths share _hasCrit, so an orb that starts under a crit
 * ignores the signals that follow.
 */
#include "board/abilities/ChangeSpriteOnCrit.h"

#include "battle/flow/BattleController.h"
#include "platform/render/SpriteRenderer.h"

namespace Battle::Pachinko::BallBehaviours {

void ChangeSpriteOnCrit::Describe(Fields<ChangeSpriteOnCrit>& fields) {
    fields.Add("startsDull", &ChangeSpriteOnCrit::startsDull)
        .Add("originalSprite", &ChangeSpriteOnCrit::originalSprite)
        .Add("dullSprite", &ChangeSpriteOnCrit::dullSprite);
}
REGISTER_TYPE(ChangeSpriteOnCrit);

void ChangeSpriteOnCrit::OnActivated() {
    Listen(BattleController::onCriticalHitActivated, &ChangeSpriteOnCrit::HandleCrit);
}

void ChangeSpriteOnCrit::OnFirstRun() {
    _hasCrit = BattleController::criticalActive();
    // With startsDull set, the lack of a crit shows the dull sprite; without it, a crit does. In
    // the other two cases the sprite stays as it is.
    if (_hasCrit != startsDull) ShowDull(true);
}

void ChangeSpriteOnCrit::HandleCrit() {
    if (_hasCrit || IsOnDummy()) return;
    _hasCrit = true;
    ShowDull(!startsDull);
}

void ChangeSpriteOnCrit::ShowDull(bool dull) const {
    if (const auto renderer = GetInChildren<SpriteRenderer>()) renderer->sprite = dull ? dullSprite : originalSprite;
}

}  // namespace Battle::Pachinko::BallBehaviours
