/*
 * Counts the orb's peg hits and, when one is due, converts that peg or trades the player's health
 * for a status. Both abilities test the peg's type before they count, so a peg that does not fit
 * never advances the counter.
 */
#include "board/abilities/PegHitAbilities.h"

#include "battle/statuses/PlayerStatusEffectController.h"
#include "run/health/PlayerHealthController.h"

namespace Battle::Pachinko::BallBehaviours {

void ConvertHitPegs::Describe(Fields<ConvertHitPegs>& fields) {
    fields.Add("convertTo", &ConvertHitPegs::convertTo)
        .Add("convertsFirstPeg", &ConvertHitPegs::convertsFirstPeg)
        .Add("hitsUntilConversion", &ConvertHitPegs::hitsUntilConversion);
}
REGISTER_TYPE(ConvertHitPegs);

void ConvertHitPegs::OnLoaded() { SetOrbParameter(*this, "CONVERT_COUNT", hitsUntilConversion); }

void ConvertHitPegs::HandlePegHit(Ref<Peg> peg) {
    // With the defaults the 8th fitting hit converts its peg; with convertsFirstPeg, the 1st and
    // the 9th do.
    if (!peg->SupportsPegType(convertTo) || !_currentHits.Count(hitsUntilConversion, convertsFirstPeg)) return;

    // The peg has yet to handle this hit, so a bomb made at once would be struck by the same
    // contact.
    if (convertTo == Peg::PegType::BOMB) {
        peg->StartDelayedBombConversion();
        return;
    }
    peg->ConvertPegToType(convertTo);
    if (convertTo == Peg::PegType::CRIT) peg->isBonusSpecialPeg = true;
}

void SelfDamageAndBuffOnPegsHit::Describe(Fields<SelfDamageAndBuffOnPegsHit>& fields) {
    fields.Add("selfDamage", &SelfDamageAndBuffOnPegsHit::selfDamage)
        .Add("numberOfPegs", &SelfDamageAndBuffOnPegsHit::numberOfPegs)
        .Add("effectType", &SelfDamageAndBuffOnPegsHit::effectType)
        .Add("intensity", &SelfDamageAndBuffOnPegsHit::intensity);
}
REGISTER_TYPE(SelfDamageAndBuffOnPegsHit);

void SelfDamageAndBuffOnPegsHit::OnLoaded() {
    SetOrbParameter(*this, "SELF_DAMAGE_AMOUNT", selfDamage);
    SetOrbParameter(*this, "NUMBER_OF_PEGS", numberOfPegs);
}

void SelfDamageAndBuffOnPegsHit::HandlePegHit(Ref<Peg> peg) {
    // numberOfPegs may be a fraction and is rounded up: 19.5 acts on every 20th hit on a regular
    // peg.
    if (peg->pegType != Peg::PegType::REGULAR || !_currentHits.Count(Math::CeilToInt(numberOfPegs))) return;

    if (const auto health = Scenes::Find<PlayerHealthController>()) health->Damage(selfDamage);
    if (const auto statuses = Scenes::Find<StatusEffects::PlayerStatusEffectController>()) {
        statuses->ApplyStatusEffect({effectType, intensity});
    }
}

}  // namespace Battle::Pachinko::BallBehaviours
