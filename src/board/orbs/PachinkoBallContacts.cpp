/*
 * Decides what a contact does to the orb. Triggers end the flight or report a blob of slime, while
 * collisions are sorted by tag into walls, bouncers and pegs, and may then split the orb or break
 * an egg. The prediction's dummy takes the same route, so that its path bends as the real one
 * would, but it counts its contacts and raises `HasDummyCollided` where a real orb would end its
 * flight.
 */
#include "battle/flow/BattleController.h"
#include "board/abilities/IceOrbPachinko.h"
#include "board/abilities/OrbMarkers.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Bomb.h"
#include "board/pegs/LongPeg.h"
#include "board/pegs/SlimeOnlyPeg.h"
#include "frontend/debug/Destroyer.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"
#include "run/data/StaticGameData.h"
#include "run/relics/RelicEffect.h"

using Relics::RelicEffect;

namespace {

constexpr float WALL_BOUNCE_AUDIO_MAX_VELO = 17.5f;
constexpr float QUIETEST_BOUNCE = 0.05f;
constexpr float LOUDEST_BOUNCE = 0.65f;
constexpr float SPEED_KEPT_IN_A_WEB = 0.4f;

/// How far from the contact a split-off orb appears.
constexpr float SPLIT_DISTANCE = 0.58f;

/// With the relic for it, an orb that hits a crit peg drops like a stone.
void Plummet(Body& body) {
    body.mass = 20;
    body.drag = 2;
    body.gravityScale = 4.2f;
    // Replaces the velocity outright, so nothing of the bounce or of any sideways motion is left.
    body.velocity = {0, -2};
}

/// The peg hears of the contact after the orb, and would then wait for ever for the broken egg to leave.
Routine EndHitAtEndOfFrame(Ref<LongPeg> peg) {
    co_await EndOfFrame();
    peg->ManuallyEndHit();
}

// The bounds hold the left wall in x and the right one in y. With walls at -8 and 8, a point at
// 8.3 moves to 7.75, and a height of 4.7 becomes 4.
Vec2 WithinTheBoard(Vec2 point) {
    constexpr float WALL_CLEARANCE = 0.25f;
    constexpr float HIGHEST = 4.5f;
    constexpr float LAUNCHER_HEIGHT = 4;
    const Vec2 walls = StaticGameData::battleXBounds;
    if (point.x > walls.y) point.x = walls.y - WALL_CLEARANCE;
    if (point.x < walls.x) point.x = walls.x + WALL_CLEARANCE;
    if (point.y > HIGHEST) point.y = LAUNCHER_HEIGHT;
    return point;
}

}  // namespace

void PachinkoBall::OnTriggerEntered(Collider& other) {
    if (other.Has<Destroyer>()) {
        if (IsDummy) {
            HasDummyCollided = true;
        } else {
            StartDestroy();
        }
    } else if (const auto blob = other.Get<SlimeOnlyPeg>(); blob && !IsDummy) {
        OnPachinkoBallSlimeOnlyPegHit(blob);
    }
}

void PachinkoBall::OnCollisionBegan(const Collision& collision) {
    if (IsDummy) {
        // Touching a second collider before the first contact ends does not count as another
        // bounce.
        if (std::exchange(_isColliding, true)) return;
        CountDummyBounce(collision);
    }
    if (!IsFiring()) return;

    const SceneObject& struck = collision.other.Object();
    bool isCushioned = false;
    if (struck.HasTag("Wall")) {
        AnnounceBounce(OnPachinkoBallWallBounce);
    } else if (struck.HasTag("Bouncer")) {
        AnnounceBounce(OnPachinkoBallBouncerBounce);
    } else if (struck.HasTag("Peg") || struck.HasTag("Bomb")) {
        const auto peg = struck.GetInParents<Peg>();
        // A long peg that is already hit gets no further reaction: no event, no split and no
        // broken egg.
        if (const auto longPeg = peg.As<LongPeg>(); longPeg && longPeg->hit()) return;
        if (peg && !IsDummy && peg->KeepsContactWith(*this)) return;
        if (peg) ReactToPeg(*peg);
        isCushioned = peg && peg->slimeType != Peg::SlimeType::None;
        // `Split` reads the first contact point, so a collision without one must not get there.
        if (multiballLevel > 0 && !collision.points.empty() && !IsDummy) Split(collision, peg);
    }
    // Slime is what spares an egg; walls and bouncers break it too. This follows the split because
    // it ends the flight.
    if (!isCushioned && Has<Battle::Pachinko::EggPachinko>()) BreakEgg(collision.other);
}

void PachinkoBall::CountDummyBounce(const Collision& collision) {
    if (!collision.points.empty()) {
        // By now the orb has flown on for the rest of the step.
        const ContactPoint& point = collision.points.front();
        // One radius along the normal from the contact lies the orb's centre: a touch at (2, 1)
        // with normal (0, 1) and radius 0.2 gives (2, 1.2).
        OnPachinkoBallDummyBounce(Vec3(point.position, 0), Vec3(point.position + point.normal * Radius(), 0));
    }
    // With a limit of 3 the third contact ends the path, and the count is back at 0 for the next
    // one.
    if (++_bounceCount < MaxBounceCount) return;
    _bounceCount = 0;
    HasDummyCollided = true;
}

void PachinkoBall::AnnounceBounce(const Event<Vec3>& event) const {
    if (IsDummy) return;
    const float speed = Math::Length(Get<Body>()->velocity);
    // A speed of 7 gives a volume of 7 / 17.5 = 0.4. The loudest, 0.65, is reached at about 11.4.
    OnPachinkoWallBounceAudio(Math::Clamp(speed / WALL_BOUNCE_AUDIO_MAX_VELO, QUIETEST_BOUNCE, LOUDEST_BOUNCE));
    event(Object().Position());
}

void PachinkoBall::ReactToPeg(Peg& peg) {
    if (!IsDummy) OnPachinkoBallPegHit(peg);
    if (peg.slimeType == Peg::SlimeType::Web) Get<Body>()->velocity *= SPEED_KEPT_IN_A_WEB;
    // Comes after the web's slowdown, which it overrides on a peg that has both.
    if (peg.pegType == Peg::PegType::CRIT && RelicOwned(RelicEffect::CRIT_PIT)) Plummet(*Get<Body>());
}

void PachinkoBall::Split(const Collision& collision, Ref<Peg> peg) {
    // Lowered before the copy takes it over, so both orbs go on with the smaller number. A level
    // of 2 can end in four orbs: one split, then one more by each half.
    --multiballLevel;
    const Vec2 forward = Object().Right();
    // Square to the flight and turned to point upwards: (0.6, -0.8) gives (0.8, 0.6), and (-0.6,
    // -0.8) gives (-0.8, 0.6).
    const Vec2 sideways = Vec2(-forward.y, forward.x) * Math::Sign(forward.x);
    Vec2 spawn = collision.points.front().position + sideways * SPLIT_DISTANCE;
    if (BattleController::BattleActive) spawn = WithinTheBoard(spawn);

    const auto copy = Instantiate(Ref<PachinkoBall>(this), {.position = Vec3(spawn, 0)});
    copy->Init(_relicManager, _aimVector, _predictionManager, _playerStatusEffectController);
    // Must happen before the copy's first run, which would otherwise take its body out of the
    // simulation.
    copy->SetFiring();
    // A copy made 60 seconds after the shot has 30 left before the trapped rule ends it.
    copy->_timeSinceShot = _timeSinceShot;
    copy->multiballLevel = multiballLevel;
    copy->Get<Body>()->AddForce(sideways * SplitStrength(collision, peg) * MultiballForceMod);
    if (const auto ice = copy->Get<IceOrbPachinko>()) {
        ice->SetEnabled(false);
        copy->GetInChildren<SpriteRenderer>()->sprite = sprite();
    }
    // Lets `DestroyMultiballs` find the copy later.
    _childMultiballs.push_back(copy);
    OnAdditionalPachinkoBallCreated();
}

/// The force of the bounce, and of whatever flings this orb away from it.
float PachinkoBall::SplitStrength(const Collision& collision, Ref<Peg> peg) const {
    float impulse = 0;
    for (const ContactPoint& point : collision.points) impulse += point.normalImpulse;
    // An impulse spread over one physics step gives a force: 4 over a step of 0.02 seconds would
    // be 200.
    const float bounce = impulse / Time::FIXED_STEP;

    if (const auto regular = peg.As<RegularPeg>();
        regular && meteoriteEnabled() && RelicOwned(RelicEffect::BOMB_FORCE_ALWAYS)) {
        return bounce + regular->bombRelicFlingForce();
    }
    const auto bomb = collision.other.GetInParents<Bomb>();
    return bomb && bomb->ShouldExplode() ? bounce + bomb->bombFlingForce() : bounce;
}

void PachinkoBall::BreakEgg(Collider& struck) {
    if (IsDummy) {
        HasDummyCollided = true;
        return;
    }
    StartDestroy();
    // `StartDestroy` has just hidden all renderers, and the crack has to be seen.
    _renderer->SetEnabled(true);
    if (const auto animator = GetInChildren<Animator>()) animator->Trigger("Crack");
    // Runs on the peg, so it does not depend on the egg's object staying alive.
    if (const auto longPeg = struck.Get<LongPeg>()) longPeg->Run(EndHitAtEndOfFrame(longPeg));
    OnPachinkoBallPermanentDestruction(Object());
}
