/*
 * Plays a shot ahead in a side scene and turns the dummy orb's path into the points of the
 * LineRenderer. Initialize supplies the board and the limits that depend on a relic,
 * InitializePachinko builds the dummy, and Predict places, pushes, traces and rewinds it, so one
 * dummy serves many predictions. While a trace runs, the dummy's bounce event puts pooled markers
 * on the board. Initialize has to come before InitializePachinko, which hands the bounce count to
 * the dummy, and before Predict, since _maxIterations is 0 until then.
 */
#include "board/prediction/PredictionManager.h"

#include "board/abilities/MagnetBehavior.h"
#include "board/abilities/PierceBehavior.h"
#include "board/orbs/PachinkoBall.h"
#include "common/ObjectPool.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "run/relics/RelicManager.h"

namespace {

constexpr int BOUNCE_INDICATORS = 10;

}  // namespace

void PredictionManager::Describe(Fields<PredictionManager>& fields) {
    fields.Add("_baseMaxIterations", &PredictionManager::_baseMaxIterations)
        .Add("_additionalBounceOffset", &PredictionManager::_additionalBounceOffset)
        .Add("BounceIndicatorPrefab", &PredictionManager::BounceIndicatorPrefab);
}
REGISTER_TYPE(PredictionManager);

void PredictionManager::Initialize(Ref<SceneObject> pegLayout, Ref<SceneObject> pegBoard,
                                   Ref<Relics::RelicManager> relicManager) {
    _pegLayout = pegLayout;
    _pegBoard = pegBoard;
    _relicManager = relicManager;
    const bool seesFurther = relicManager && relicManager->RelicEffectActive(Relics::RelicEffect::LONGER_AIMER);
    // With the relic the line may cover two contacts and twice the steps: a base of 35 gives 70,
    // and without the relic 35.
    _bounceCount = seesFurther ? 2 : 1;
    _maxIterations = _baseMaxIterations * _bounceCount;
}

void PredictionManager::OnActivated() {
    Listen(RequestSimulationPegboardUpdate, &PredictionManager::CopyAllPegs);
    // This steps the main world only. The side scene's world is stepped by TracePath and Rewind,
    // which can run many steps within one call.
    Listen(PhysicsWorld::OnStepDue, [] { PhysicsWorld::Main().Step(); });
}

void PredictionManager::OnFirstRun() {
    CreateFakePegboard();
    _bounceIndicatorObjectPool = Object().Add<ObjectPool>();
    _bounceIndicatorObjectPool->CreatePool(BOUNCE_INDICATORS, BounceIndicatorPrefab);
}

void PredictionManager::OnUpdate() {
    // Slides the texture by one unit a second. Only the fraction of the time is used, so at 12.25
    // seconds the offset is -0.25 and it never grows beyond one unit.
    Get<LineRenderer>()->textureOffset = Vec2(-static_cast<float>(std::fmod(Time::Now(), 1)));
}

// The copy

Ref<Scene> PredictionManager::PredictionScene() {
    // Made on first use and then shared, so that the frame, the pegs and the dummy all end up in
    // the same physics world.
    if (!_predictionScene) _predictionScene = Scenes::CreateSide("Prediction");
    return _predictionScene;
}

void PredictionManager::CreateFakePegboard() {
    if (!_pegBoard) {
        // The main menu is expected to have no board, so a missing one is logged only in other
        // scenes.
        if (Scenes::Active()->Name() != "MainMenu") Log::Warning("AimSim Could not be created, pegboard is null!");
        return;
    }
    // The old copy goes first, or repeated calls would leave several frames in the side scene for
    // the dummy to hit.
    if (_fakePegboard) _fakePegboard->Destroy();
    _fakePegboard = BoardCopy::CloneUnseen(_pegBoard, PredictionScene());
}

void PredictionManager::CopyAllPegs() {
    if (_pegLayout) _boardCopy.CopyChildren(_pegLayout, PredictionScene());
}

void PredictionManager::InitializePachinko(Ref<SceneObject> orb) {
    // There is one dummy at a time; a leftover one would still take part in the side world's
    // steps.
    if (currentPachinkoInfo.pachinko) currentPachinkoInfo.pachinko->Object().Destroy();
    // Marking happens in the prepare step of the instantiation, so the clone comes back already
    // flagged as a dummy.
    const auto markAsDummy = [](SceneObject& clone) { clone.Get<PachinkoBall>()->IsDummy = true; };
    const auto clone = Instantiate(orb, {.scene = PredictionScene(), .prepare = markAsDummy});

    const auto dummy = clone->Get<PachinkoBall>();
    dummy->SetFiring();
    dummy->SetRelicManager(_relicManager);
    dummy->MaxBounceCount = _bounceCount;
    dummy->OnPachinkoBallDummyBounce.Add(this, &PredictionManager::CreateBounceIndicator);

    const auto body = clone->Get<Body>();
    // The original values are read before any trace has run, as contacts may change them later.
    // The pierce and magnet abilities may be null, which Rewind checks for.
    currentPachinkoInfo = {.pachinko = dummy,
                           .rigidbody = body,
                           .pierce = clone->Get<PierceBehavior>(),
                           .magnet = clone->Get<Battle::Pachinko::BallBehaviours::MagnetBehavior>(),
                           .updateableBySimulation = clone->GetAllInChildren<IUpdateableBySimulation>(),
                           .originalMass = body->mass,
                           .originalDrag = body->drag,
                           .originalGravityScale = dummy->GravityScale};
    // Mass and drag were just read from this body, so the call matters for the gravity scale,
    // which comes from the orb's own GravityScale.
    currentPachinkoInfo.ResetPhysicsAttributes();
    body->SetSimulated(true);
}

// It can be const because it writes to the body through a reference; the saved values themselves
// stay as they are for the next rewind.
void PredictionManager::CurrentPachinkoInfo::ResetPhysicsAttributes() const {
    rigidbody->mass = originalMass;
    rigidbody->drag = originalDrag;
    rigidbody->gravityScale = originalGravityScale;
}

// The line

void PredictionManager::Predict(Vec3 start, Vec2 force) {
    const CurrentPachinkoInfo& dummy = currentPachinkoInfo;
    if (!dummy.pachinko) return;
    // This has to precede the trace, which adds the markers of the new line.
    HideBounceIndicators();
    _boardCopy.UpdatePredictionPegs();

    dummy.pachinko->Object().SetPosition(start);
    // Rewind clears HasDummyCollided but not the count of bounces, so the count is reset here
    // before each trace.
    dummy.pachinko->ResetBounces();
    // Rewind left the body without velocity, so nothing of the previous prediction adds to this
    // force.
    dummy.rigidbody->AddForce(force);
    TracePath(Get<LineRenderer>()->points);
    Rewind(start);
}

// Each point is taken before its step, so the position after the last step is not recorded. If the
// last allowed contact comes in step 20 of 35, there are 20 points; one is dropped, and the
// remaining 19 are padded to 35 with 16 copies of the last.
void PredictionManager::TracePath(std::vector<Vec2>& points) {
    const CurrentPachinkoInfo& dummy = currentPachinkoInfo;
    PhysicsWorld& world = PhysicsWorld::Of(_predictionScene);
    points.clear();
    while (std::ssize(points) < _maxIterations && !dummy.pachinko->HasDummyCollided && !OutrunsForesight()) {
        // Abilities and fields act before the step, so that their forces already count in it.
        for (const auto& ability : dummy.updateableBySimulation) ability->DoUpdate(world);
        for (const auto& field : _boardCopy.Updateables()) field->DoUpdate(world);
        points.emplace_back(dummy.pachinko->Object().Position());
        world.Step();
    }

    // The line stops a little short of the marker of its last bounce.
    if (dummy.pachinko->HasDummyCollided && points.size() > 1) points.pop_back();
    // Padding gives every line that has points the same number of them. The last point is copied
    // first, because resizing may move the storage it lies in. An empty line has no point to
    // repeat and stays empty.
    if (!points.empty()) points.resize(_maxIterations, Vec2(points.back()));
}

// The orb is held to its top speed once a frame, and how the steps fall into frames differs with the machine and the
// game's speed. So once the dummy is faster, the line cannot tell where the orb goes.
bool PredictionManager::OutrunsForesight() const {
    return Math::Length(currentPachinkoInfo.rigidbody->velocity) > PachinkoBall::MaxSpeed;
}

void PredictionManager::Rewind(Vec3 start) {
    const CurrentPachinkoInfo& dummy = currentPachinkoInfo;
    Body& body = *dummy.rigidbody;
    dummy.pachinko->Object().SetPosition(start);
    body.velocity = {0, 0};
    body.angularVelocity = 0;

    // One step out of the world ends the dummy's contacts.
    body.SetSimulated(false);
    // The dummy is already back at the start and at rest here, and it takes no part in this step.
    PhysicsWorld::Of(_predictionScene).Step();
    body.SetSimulated(true);

    // Left set, this flag would end the next trace before its first point.
    dummy.pachinko->HasDummyCollided = false;
    if (dummy.pierce) dummy.pierce->RestartPierceForSimulation();
    if (dummy.magnet) dummy.magnet->RestartMagnetForSimulation();
    dummy.ResetPhysicsAttributes();
}

void PredictionManager::PlayerFired() {
    SetLineRendererStatus(false);
    for (const auto& field : _boardCopy.Updateables()) field->Disable();
}

void PredictionManager::SetLineRendererStatus(bool shown) {
    const auto line = Get<LineRenderer>();
    line->SetEnabled(shown);
    if (shown) {
        // Drops the points of the earlier shot, so that the old line does not show again before
        // the next Predict.
        line->points.clear();
    } else {
        HideBounceIndicators();
    }
}

void PredictionManager::CreateBounceIndicator(Vec3 contactPoint, Vec3 orbPosition) {
    // There is no pool until OnFirstRun has made it. Without a pool or a free marker the bounce
    // simply goes unmarked.
    const auto marker = _bounceIndicatorObjectPool ? _bounceIndicatorObjectPool->GetPooledObject() : nullptr;
    if (!marker) return;
    // Moves the marker from the contact towards the orb's centre, further for a larger marker: a
    // scale of 0.5 and an offset of 0.15 put it 65 percent of the way.
    marker->SetPosition(Math::Mix(contactPoint, orbPosition, marker->LocalScale().x + _additionalBounceOffset));
    marker->SetActive(true);
    _bounceIndicatorList.push_back(marker);
}

void PredictionManager::HideBounceIndicators() {
    for (const auto& marker : _bounceIndicatorList) marker->SetActive(false);
    _bounceIndicatorList.clear();
}
