/*
 * Flies a missile from its starting point to an enemy or a wall and reports what it met through
 * OnShotHit. Initialize has to come before Fire, because flight and contacts use the relics and
 * the audio source it stores. Fire sets size and force and launches at once or after a startup
 * delay; on contact the shot type decides whether the missile stops or flies on. Contacts, the
 * distance check and the delayed launch and stop all look at _inFlight, so that a stopped shot is
 * not pushed or ended again.
 */
#include "battle/attacks/ShotBehavior.h"

#include "battle/attacks/ProjectileAttack.h"
#include "battle/enemies/Enemy.h"
#include "battle/flow/TargetingUI.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"
#include "run/data/AttackSfx.h"
#include "run/relics/RelicManager.h"

namespace Battle::Attacks {

using Enemies::Enemy;
using Relics::RelicEffect;

namespace {
/// A shot that starts to the right of this flies leftwards.
constexpr float REVERSED_FROM_X = 15;
constexpr float WHIFF_GRAVITY = 0.5f;
constexpr Vec2 WHIFF_FORCE{5, 0};
constexpr float EFFECT_SECONDS = 1.5f;

/// An effect stands alone, so that it can play out after the shot is gone.
void ShowEffect(Ref<SceneObject> effect, Vec3 position) {
    if (effect) Instantiate(effect, {.position = position})->DestroyAfter(EFFECT_SECONDS);
}
}  // namespace

void ShotBehavior::Describe(Fields<ShotBehavior>& fields) {
    using Self = ShotBehavior;
    fields.Add("_explosionPrefab", &Self::_explosionPrefab)
        .Add("_startupSpawn", &Self::_startupSpawn)
        .Add("_minForce", &Self::_minForce)
        .Add("_maxForce", &Self::_maxForce)
        .Add("_forcePerPeg", &Self::_forcePerPeg)
        .Add("_minSize", &Self::_minSize)
        .Add("_maxSize", &Self::_maxSize)
        .Add("_shotType", &Self::_shotType)
        .Add("_previousShotType", &Self::_previousShotType)
        .Add("_enemiesToPierce", &Self::_enemiesToPierce)
        .Add("_canAimUp", &Self::_canAimUp)
        .Add("_shouldRotate", &Self::_shouldRotate)
        .Add("_startupDelay", &Self::_startupDelay)
        .Add("_startupAnimationState", &Self::_startupAnimationState)
        .Add("_delayToKillMovement", &Self::_delayToKillMovement)
        .Add("_delayAnimationEnd", &Self::_delayAnimationEnd)
        .Add("_startupOffset", &Self::_startupOffset)
        .Add("AttackSfx", &Self::AttackSfx)
        .Add("_sfxChangeForceThreshold", &Self::_sfxChangeForceThreshold)
        .Add("_audioStartupDelay", &Self::_audioStartupDelay);
}
REGISTER_TYPE(ShotBehavior);
REGISTER_TYPE(GhostShot);

void ShotBehavior::OnActivated() {
    // Fire and Whiff put the shot back at this point, so moving the object after activation does
    // not change where it starts.
    _initialPos = Object().Position() + _startupOffset;
    _anim = GetInChildren<Animator>();
    _renderer = GetInChildren<SpriteRenderer>();
    _collider = Get<Collider>();
    _rigid = Get<Body>();
    _rigid->SetKinematic(false);
    SetInFlight(false);
}

void ShotBehavior::Initialize(Ref<ProjectileAttack> attack, Ref<AudioSource> audioSource,
                              Ref<Relics::RelicManager> relicManager) {
    _attack = attack;
    _sfxAudioSource = audioSource;
    _relicManager = relicManager;

    // Pinpoint shots are left out of the relic's effect. A shot that already pierces gets one more
    // enemy, 2 becoming 3; any other goes through one enemy and then gets its former type back in
    // Pierce.
    if (_shotType == ShotType::PINPOINT || !relicManager->RelicEffectActive(RelicEffect::ALL_ATTACKS_PIERCE)) return;
    if (_shotType == ShotType::PIERCE) {
        ++_enemiesToPierce;
    } else {
        _previousShotType = std::exchange(_shotType, ShotType::PIERCE);
        _enemiesToPierce = 1;
    }
}

float ShotBehavior::shotDamage() const { return _attack ? _attack->shotDamage() : 0; }

bool ShotBehavior::isOverflowShot() const {
    // The relic counts only while the type is NORMAL: a normal shot that was made to pierce
    // overflows once Pierce has restored its type.
    return isNaturalOverflow() ||
           (_shotType == ShotType::NORMAL && _relicManager->RelicEffectActive(RelicEffect::NORMAL_ATTACKS_OVERFLOW));
}

// Flight

void ShotBehavior::Fire(int forceMultiplier, Ref<Enemy> target) {
    _target = target;
    Object().SetPosition(_initialPos);
    // Clears velocity and gravity, so it has to come before the firing force is added.
    SetInFlight(true);

    // With the default values 1 peg gives 50, raised to 100, and 20 pegs give 1000, cut to 900.
    // For a shot to the right, 10 pegs give 500 and a scale of 0.2 + 1.8 * 500 / 900 = 1.2.
    float force = Math::Clamp(_forcePerPeg * static_cast<float>(forceMultiplier), _minForce, _maxForce);
    if (_initialPos.x > REVERSED_FROM_X) force = -force;
    Object().SetLocalScale(Math::Lerp(_minSize, _maxSize, force / _maxForce));
    _renderer->flipX = force < 0;
    ShowEffect(_startupSpawn, Object().Position());

    // Launch and sound wait separately, so the clip can start before or after the missile moves.
    // Without a startup delay, _audioStartupDelay is not used.
    if (_startupDelay > 0) {
        if (_anim && _startupAnimationState != "none") _anim->Play(_startupAnimationState);
        Run(LaunchAfterStartup(force));
        Run(PlayLaunchSoundAfterStartup(force));
    } else {
        ApplyFiringForce(target, force);
        PlayLaunchSound(force);
    }
    if (_delayToKillMovement > 0) Run(StopAfterDelay());
}

Routine ShotBehavior::LaunchAfterStartup(float force) {
    co_await Seconds(_startupDelay);
    // The flight may have been ended during the delay, and a push would then set a hidden shot
    // moving.
    if (_inFlight) ApplyFiringForce(_target, force);
}

Routine ShotBehavior::PlayLaunchSoundAfterStartup(float force) {
    co_await Seconds(_audioStartupDelay);
    PlayLaunchSound(force);
}

void ShotBehavior::PlayLaunchSound(float force) {
    _sfxAudioSource->PlayOneShot(force >= _sfxChangeForceThreshold ? AttackSfx->FastAttackClip
                                                                   : AttackSfx->SlowAttackClip);
}

void ShotBehavior::ApplyFiringForce(Ref<Enemy> target, float force) {
    Vec2 facing{1, 0};
    // Aims at the centre of a flying target's area, or at its position if it has no area. In every
    // other case the shot flies level.
    if (target && target->IsFlying && _canAimUp &&
        !_relicManager->RelicEffectActive(RelicEffect::FLYING_HORIZONTAL_PIERCE)) {
        const Vec2 here = Object().Position();
        const auto area = target->GetInChildren<Enemies::TargetingUI>(Search::INCLUDE_INACTIVE);
        facing = Math::Unit((area ? area->Center() : Vec2(target->Object().Position())) - here);
        if (here.x > target->Object().Position().x) facing = -facing;  // the force is negative then
    }
    Object().SetRight(facing);
    _rigid->AddForce(facing * force);
    if (_shouldRotate) _rigid->AddTorque(-force);
}

void ShotBehavior::Whiff() {
    Object().SetPosition(_initialPos);
    Object().SetLocalScale(_minSize);
    SetInFlight(true);
    // Has to follow SetInFlight, which puts gravity back to 0.
    _rigid->gravityScale = WHIFF_GRAVITY;
    _rigid->AddForce(WHIFF_FORCE);
}

void ShotBehavior::SetInFlight(bool inFlight) {
    _inFlight = inFlight;
    _rigid->velocity = {0, 0};
    _rigid->gravityScale = 0;
    _renderer->SetEnabled(inFlight);
    _collider->SetEnabled(inFlight);
}

// The end of the flight

Routine ShotBehavior::StopAfterDelay() {
    co_await Seconds(_delayToKillMovement);
    // Timed from Fire, not from the launch. The shot now stands still but keeps its collider for
    // _delayAnimationEnd, so it can still hit an enemy; it ends here only if nothing has ended it
    // before.
    _rigid->velocity = {0, 0};
    co_await Seconds(_delayAnimationEnd);
    if (_inFlight) EndWithoutHit();
}

void ShotBehavior::OnUpdate() {
    // The distance counts in both directions: a shot from x = 2 ends beyond 102 or -98, and
    // listeners still get their final report.
    if (!_inFlight || std::abs(Object().Position().x - _initialPos.x) <= X_DISTANCE_AUTO_DESTROY) return;
    Log::Warning("Shot being destroyed after missing a shot and flying forever.");
    EndWithoutHit();
}

void ShotBehavior::DisableShot() {
    SetInFlight(false);
    if (_anim) _anim->SetEnabled(false);
}

void ShotBehavior::EndWithoutHit() {
    DisableShot();
    ShowEffect(_explosionPrefab, Object().Position());
    OnShotHit(nullptr, this, true);
}

// Contacts

void ShotBehavior::OnTriggerEntered(Collider& other) {
    if (!_inFlight) return;  // it met two things in one step, and the first has stopped it
    if (const auto enemy = other.Get<Enemy>()) {
        HitEnemy(enemy);
    } else if (other.Object().HasTag("Wall")) {
        if (shotDamage() <= 0) _sfxAudioSource->PlayOneShot(AttackSfx->OnWhiffClip);
        EndWithoutHit();
    }
}

void ShotBehavior::HitEnemy(Ref<Enemy> enemy) {
    // Overflow is tested first, so an enemy does not stop such a shot. A pinpoint shot passes all
    // but its target without a report; with no target it flies on to the wall.
    if (isOverflowShot()) {
        ReportHit(enemy, false);
    } else if (_shotType == ShotType::PIERCE) {
        Pierce(enemy);
    } else if (_shotType == ShotType::NORMAL || enemy == _target) {
        DisableShot();
        ReportHit(enemy, true);
    }
}

// The enemy that uses up the count is still passed through. With _enemiesToPierce at 2, two
// enemies are reported as unfinished hits, then the old type returns, and a plain NORMAL shot
// stops at the third. Even a count of 0 lets the shot through one enemy.
void ShotBehavior::Pierce(Ref<Enemy> enemy) {
    if (_pierceCount++ == 0) _relicManager->AttemptUseRelic(RelicEffect::ALL_ATTACKS_PIERCE);
    ReportHit(enemy, false);
    if (_pierceCount < _enemiesToPierce) return;
    _pierceCount = 0;
    _shotType = _previousShotType;
}

void ShotBehavior::ReportHit(Ref<Enemy> enemy, bool finished) {
    _sfxAudioSource->PlayOneShot(AttackSfx->OnHitClip);
    ShowEffect(_explosionPrefab, Object().Position());
    OnShotHit(enemy, this, finished);
}

}  // namespace Battle::Attacks
