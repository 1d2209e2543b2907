#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

class Animator;
class AttackSfx;
class AudioSource;
class Body;
class SpriteRenderer;
namespace Battle::Enemies {
class Enemy;
}
namespace Relics {
class RelicManager;
}

namespace Battle::Attacks {

class ProjectileAttack;

/// The missile of a projectile attack. The more pegs the orb hit, the bigger and faster it is.
class ShotBehavior : public Component, public ContactListener {
public:
    enum class ShotType {
        /// Stops at the first enemy.
        NORMAL = 0,
        /// Passes every enemy but its target.
        PINPOINT = 1,
        /// Goes through a number of enemies, hurting each.
        PIERCE = 2,
        /// Carries on with the damage that an enemy's death left over.
        OVERFLOW = 3
    };

    static constexpr float X_DISTANCE_AUTO_DESTROY = 100;

    static void Describe(Fields<ShotBehavior>& fields);

    void Initialize(Ref<ProjectileAttack> attack, Ref<AudioSource> audioSource, Ref<Relics::RelicManager> relicManager);
    void Fire(int forceMultiplier, Ref<Enemies::Enemy> target);
    /// Drops to the ground, as a shot without damage does.
    void Whiff();
    void ApplyFiringForce(Ref<Enemies::Enemy> target, float force);
    void DisableShot();

    float shotDamage() const;
    bool canAimUp() const { return _canAimUp; }
    bool isOverflowShot() const;
    bool isNaturalOverflow() const { return _shotType == ShotType::OVERFLOW; }

    /// The enemy that was hit, or none; this shot; whether the attack is over with that.
    Event<Ref<Enemies::Enemy>, Ref<ShotBehavior>, bool> OnShotHit;
    Ref<::AttackSfx> AttackSfx;

private:
    void OnActivated() override;
    void OnUpdate() override;
    void OnTriggerEntered(Collider& other) override;

    void SetInFlight(bool inFlight);
    Routine LaunchAfterStartup(float force);
    Routine PlayLaunchSoundAfterStartup(float force);
    void PlayLaunchSound(float force);
    Routine StopAfterDelay();
    void HitEnemy(Ref<Enemies::Enemy> enemy);
    void Pierce(Ref<Enemies::Enemy> enemy);
    void ReportHit(Ref<Enemies::Enemy> enemy, bool finished);
    void EndWithoutHit();

    Ref<SceneObject> _explosionPrefab;
    Ref<SceneObject> _startupSpawn;
    float _minForce = 100;
    float _maxForce = 900;
    float _forcePerPeg = 50;
    Vec3 _minSize{0.2f, 0.2f, 1};
    Vec3 _maxSize{2, 2, 1};
    ShotType _shotType = ShotType::NORMAL;
    ShotType _previousShotType = ShotType::NORMAL;
    int _enemiesToPierce = 0;
    bool _canAimUp = true;
    bool _shouldRotate = false;
    float _startupDelay = 0;
    std::string _startupAnimationState = "ice_charge";
    float _delayToKillMovement = 0;
    float _delayAnimationEnd = 0;
    Vec3 _startupOffset{0, 0, 0};
    float _sfxChangeForceThreshold = 500;
    float _audioStartupDelay = 0;

    Ref<ProjectileAttack> _attack;
    Ref<Animator> _anim;
    Ref<Collider> _collider;
    Ref<SpriteRenderer> _renderer;
    Ref<Body> _rigid;
    Ref<Relics::RelicManager> _relicManager;
    Ref<AudioSource> _sfxAudioSource;
    Vec2 _initialPos{0, 0};
    Ref<Enemies::Enemy> _target;
    int _pierceCount = 0;
    bool _inFlight = false;
};

}  // namespace Battle::Attacks

/// A shot drawn as a drifting spirit. It flies like any other.
class GhostShot : public Battle::Attacks::ShotBehavior {};
