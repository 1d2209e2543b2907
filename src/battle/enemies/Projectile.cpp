/*
 * Moves thrown objects with tweens and uses physics only for spin. Fire in a subclass works out
 * the seconds of the flight, starts the level tween through FlyAcross and may add a height tween
 * timed to match. Land, at the end of the level tween, is what marks the hit and switches the
 * object off, so the height tween has no say in when the flight is over.
 */
#include "battle/enemies/Projectile.h"

#include "platform/physics/Body.h"
#include "platform/tween/Tweens.h"

namespace Battle::Enemies::Attacks {

void Projectile::Describe(Fields<Projectile>& fields) {
    fields.Add("applyEnemyColour", &Projectile::applyEnemyColour)
        .Add("appliedStatusEffects", &Projectile::appliedStatusEffects)
        .Add("statusEffectScaleByTurn", &Projectile::statusEffectScaleByTurn);
}
REGISTER_TYPE(Projectile);

// Starts no flight, so the landed flag keeps its initial true and nobody waits for a landing that
// never comes.
void Projectile::Fire(Vec3, Vec3) {
    Log::Warning("Projectile::Fire(): Instantiated base projectile class, only subclasses should be created");
}

// Growth is rounded up: a scale of 0.5 after 3 turns gives 1.5, so each status gains 2. The list
// is changed in place, so a second call adds to the first.
void Projectile::CheckForStatusScaling(int numTurns) {
    if (statusEffectScaleByTurn <= 0) return;
    const int growth = Math::CeilToInt(statusEffectScaleByTurn * static_cast<float>(numTurns));
    for (auto& effect : appliedStatusEffects) effect.Intensity += growth;
}

void Projectile::FlyAcross(float targetX, float seconds) {
    _hasHitDestination = false;
    Tweens::MoveX(Object(), targetX, seconds)->Eased(Ease::Linear)->Then(this, &Projectile::Land);
}

void Projectile::Land() {
    _hasHitDestination = true;
    // Switched off rather than destroyed, so HasHitDestination can still be read after the
    // landing.
    Object().SetActive(false);
}

void StraightProjectile::Describe(Fields<StraightProjectile>& fields) {
    fields.Base<Projectile>()
        .Add("Speed", &StraightProjectile::Speed)
        .Add("FiringOffset", &StraightProjectile::FiringOffset)
        .Add("rotateForce", &StraightProjectile::rotateForce);
}
REGISTER_TYPE(StraightProjectile);

float StraightProjectile::Launch(Vec3 target, Vec3 projectileStartOffset) {
    Object().SetPosition(Object().Position() + projectileStartOffset + FiringOffset);
    // Measured after the offsets are applied, for a target at a smaller x. From x 7 to x 1 at
    // Speed 3 takes 2 seconds; a target at or beyond the start on the right gives 0. Speed must be
    // above 0.
    const float seconds = std::max(0.0f, Object().Position().x - target.x) / Speed;
    FlyAcross(target.x, seconds);
    return seconds;
}

void StraightProjectile::Fire(Vec3 target, Vec3 projectileStartOffset) {
    Launch(target, projectileStartOffset);
    // The default rotateForce of -1 means no spin.
    if (const auto body = Get<Body>(); body && rotateForce > 0) body->AddTorque(-rotateForce);
}

REGISTER_TYPE(AimedProjectile);

void AimedProjectile::Fire(Vec3 target, Vec3 projectileStartOffset) {
    const float seconds = Launch(target, projectileStartOffset);
    // The right side is turned away from the target, so the left side leads.
    Object().SetRight(Object().Position() - target);
    // The same seconds and the same even pace as the x tween make the path a straight line.
    Tweens::MoveY(Object(), target.y, seconds)->Eased(Ease::Linear);
}

void ArcingProjectile::Describe(Fields<ArcingProjectile>& fields) {
    fields.Base<Projectile>()
        .Add("ArcHeight", &ArcingProjectile::ArcHeight)
        .Add("Speed", &ArcingProjectile::Speed)
        .Add("MinFlightTime", &ArcingProjectile::MinFlightTime)
        .Add("MaxFlightTime", &ArcingProjectile::MaxFlightTime);
}
REGISTER_TYPE(ArcingProjectile);

void ArcingProjectile::Fire(Vec3 target, Vec3 projectileStartOffset) {
    constexpr float MOST_RISE_PER_DISTANCE = 0.3f;
    constexpr float RISING_SHARE_OF_FLIGHT = 0.48f;

    const float distance = std::abs(target.x - (Object().Position().x + projectileStartOffset.x));
    const float seconds = Math::Clamp(distance / Speed, MinFlightTime, MaxFlightTime);
    FlyAcross(target.x, seconds);
    // Keeps short throws flat: over a distance of 4 the rise is at most 1.2, even with an
    // ArcHeight of 3.
    const float rise = std::min(ArcHeight, MOST_RISE_PER_DISTANCE * distance);
    // Up and back down are two legs of 0.48 each, so in a flight of 1 second the start height is
    // reached again at 0.96, just before landing.
    Tweens::MoveY(Object(), Object().Position().y + rise, RISING_SHARE_OF_FLIGHT * seconds)->Looped(2, Loop::YOYO);
}

}  // namespace Battle::Enemies::Attacks

namespace Battle {

void DamagesEnemyOnTrigger::Describe(Fields<DamagesEnemyOnTrigger>& fields) {
    fields.Add("_damage", &DamagesEnemyOnTrigger::_damage).Add("_damageMod", &DamagesEnemyOnTrigger::_damageMod);
}
REGISTER_TYPE(DamagesEnemyOnTrigger);

// A _damage of 0 is a real value and deals nothing. Below 0 a Projectile must sit on the same
// object: its damage of 10 with the default _damageMod gives 20.
float DamagesEnemyOnTrigger::Damage() const {
    return _damage < 0 ? Get<Enemies::Attacks::Projectile>()->damage * _damageMod : _damage;
}

}  // namespace Battle
