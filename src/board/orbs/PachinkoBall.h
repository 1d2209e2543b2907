#pragma once

#include "platform/physics/ContactListener.h"

class AudioClip;
class Peg;
class PredictionManager;
class Sprite;
class SpriteRenderer;
namespace Relics {
class RelicManager;
enum class RelicEffect;
}  // namespace Relics
namespace Battle::StatusEffects {
class PlayerStatusEffectController;
}

/// The orb in play: it is armed, aimed and fired, bounces through the board, and waits to be cleared away by its owner.
class PachinkoBall : public Component, public ContactListener {
public:
    enum class FireballState { WAITING = 0, AIMING = 1, FIRING = 2, AWAITING_RESULTS = 3 };
    enum class OrbRarity { NOT_PRESENT = 0, COMMON = 1, UNCOMMON = 2, RARE = 3, SPECIAL = 4 };
    /// The rules that end an orb held on the board, which would never leave it by itself: too slow, kept to one small
    /// spot, or still in flight long after its shot.
    enum class StuckRule { SLOW = 0, LINGERING = 1, TRAPPED = 2 };

    /// With the aim, which is not of unit length.
    static inline Event<Vec2> OnShotFired;
    /// With the volume.
    static inline Event<float> OnPachinkoWallBounceAudio;
    /// These two with the orb's position.
    static inline Event<Vec3> OnPachinkoBallWallBounce;
    static inline Event<Vec3> OnPachinkoBallBouncerBounce;
    static inline Event<> OnAdditionalPachinkoBallCreated;
    /// The orb's flight has ended.
    static inline Event<Ref<PachinkoBall>> OnPachinkoBallDestroyed;
    /// A stuck rule is ending the orb's flight, with the rule; `OnPachinkoBallDestroyed` follows.
    static inline Event<StuckRule> OnStuckPachinkoBallKilled;
    /// An egg has broken, and leaves the deck.
    static inline Event<Ref<SceneObject>> OnPachinkoBallPermanentDestruction;

    Event<> OnPachinkoBallArmed;
    /// Raised before the peg hears of the contact.
    Event<Ref<Peg>> OnPachinkoBallPegHit;
    Event<Ref<Peg>> OnPachinkoBallSlimeOnlyPegHit;
    /// With the contact point, and where the dummy was when it touched.
    Event<Vec3, Vec3> OnPachinkoBallDummyBounce;

    static constexpr float MaxSpeed = 50;

    static void Describe(Fields<PachinkoBall>& fields);

    // Setting up

    /// Call before the orb's first run. Any of the handles may be none, though an orb needs a prediction to be armed.
    void Init(Ref<Relics::RelicManager> relicManager, Vec2 previousAim, Ref<PredictionManager> predictionManager,
              Ref<Battle::StatusEffects::PlayerStatusEffectController> statusEffectController = {});
    void InitAimLimiterValues(Vec2 previousPreRotatedAim, float rotation);
    void InitializeMembers();
    void SetRelicManager(Ref<Relics::RelicManager> relicManager) { _relicManager = relicManager; }
    void SetTrajectorySimulationRadius();
    void SilenceLaunch() { _launchSound = nullptr; }

    // The shot

    void Arm();
    void Fire();
    void WaitAndFire(float seconds);
    void FireDummy();
    void SetFiring() { CurrentState = FireballState::FIRING; }
    void ResetBounces() { _bounceCount = 0; }
    void TeleportTo(Vec3 position);
    /// Ends the flight. The object stays until its owner destroys it.
    void StartDestroy();
    /// Destroys the orbs that split off from this one, and theirs.
    void DestroyMultiballs();

    bool available() const { return CurrentState == FireballState::WAITING || IsAiming(); }
    bool IsAiming() const { return CurrentState == FireballState::AIMING; }
    bool IsFiring() const { return CurrentState == FireballState::FIRING; }
    bool IsAwaitingResults() const { return CurrentState == FireballState::AWAITING_RESULTS; }
    Vec2 aimVector() const { return _aimVector; }
    Vec2 preRotatedAimVector() const { return _preRotatedAimVector; }
    /// Seconds since the shot.
    float shotTime() const { return _shotTime; }
    bool meteoriteEnabled() const { return !_refreshPegHitThisTurn; }
    Ref<Sprite> sprite() const;
    Color color() const;

    FireballState CurrentState = FireballState::WAITING;
    OrbRarity orbRarity = OrbRarity::COMMON;
    /// Splits still to come.
    int multiballLevel = 0;
    /// Only a battle's orb can be lost off the board.
    bool isBattleOrb = true;
    bool faceVelocity = true;
    float FireForce = 400;
    float GravityScale = 1.2f;
    float MultiballForceMod = 0.65f;

    // Degrees a second; the ramp in degrees a second, each second.
    float confusionRotateSpeed = 375;
    float controllerRotateSpeedBase = 160;
    float controllerRotateSpeedMax = 225;
    float controllerRotateRampSpeed = 30;
    float smallMovementForce = 4;

    /// The prediction's orb, which scores nothing.
    bool IsDummy = false;
    bool HasDummyCollided = false;
    /// Contacts after which the dummy's path ends.
    int MaxBounceCount = 1;

private:
    /// A shorter aim has no direction to speak of.
    static constexpr float SHORTEST_AIM = 0.01f;
    /// Each component of an aim that is limited to the diagonals.
    static constexpr float DIAGONAL = 0.5f;

    void OnActivated() override;
    void OnFirstRun() override { InitializeMembers(); }
    void OnLateUpdate() override;

    bool RelicOwned(Relics::RelicEffect effect) const;
    float Radius() const;
    Vec2 ShotForce() const { return Math::Unit(_aimVector) * FireForce; }
    void Launch();
    Routine FireAfter(float seconds);
    Routine ResumeTrail();
    void UpdateFlight();
    /// Times how long the orb has kept to one small spot, whatever its speed.
    void TrackLingering();
    void KillStuck(StuckRule rule);
    void HandleBoardRefresh();
    void ClearOverlappingPegs();

    // PachinkoBallAiming.cpp
    bool IsConfused() const;
    Vec2 PointerDirection() const;
    void TakeFirstAim();
    void UpdateAiming();
    void AimAt(Vec2 aim);
    void AimAlongDiagonals();
    void AimWithStick();
    void ApplyRotationToAimer(float rate, bool keepAcceleration);
    void ShowSightLine(bool shown) const;
    void UpdatePrediction();
    void HandleFireInput(bool isConfused);
    void MouseDownOnPlayfield() { _mouseDownOnPlayfield = true; }
    void MouseDraggedOnPlayfield();
    void FireButtonPressed() { _fireButtonPressed = true; }

    // PachinkoBallContacts.cpp
    void OnTriggerEntered(Collider& other) override;
    void OnCollisionBegan(const Collision& collision) override;
    void OnCollisionEnded(const Collision&) override { _isColliding = false; }
    void CountDummyBounce(const Collision& collision);
    void AnnounceBounce(const Event<Vec3>& event) const;
    void ReactToPeg(Peg& peg);
    void Split(const Collision& collision, Ref<Peg> peg);
    float SplitStrength(const Collision& collision, Ref<Peg> peg) const;
    void BreakEgg(Collider& struck);

    Ref<AudioClip> _launchSound;
    Ref<SpriteRenderer> _renderer;

    Ref<Relics::RelicManager> _relicManager;
    Ref<PredictionManager> _predictionManager;
    Ref<Battle::StatusEffects::PlayerStatusEffectController> _playerStatusEffectController;
    std::vector<Ref<PachinkoBall>> _childMultiballs;

    Vec2 _aimVector{0, 0};
    Vec2 _previousAimVector{0, 0};
    Vec2 _preRotatedAimVector{0, 0};
    float _aimLimiterOffsetAngle = 0;
    float _currentControllerRotateSpeed = 160;
    bool _mouseDownOnPlayfield = false;
    bool _fireButtonPressed = false;
    bool _shouldInitPrediction = false;

    float _shotTime = 0;
    /// An orb split off in flight carries on its parent's count, so that a shot ends in time however many orbs it
    /// has.
    float _timeSinceShot = 0;
    float _stuckTimer = 0;
    Vec2 _lingerSpot{0};
    float _lingerTimer = 0;
    bool _refreshPegHitThisTurn = false;
    int _bounceCount = 0;
    bool _isColliding = false;
};
