#pragma once

#include "board/prediction/BoardCopy.h"

class Body;
class ObjectPool;
class PachinkoBall;
class PierceBehavior;
class Scene;
namespace Battle::Pachinko::BallBehaviours {
class MagnetBehavior;
}

/// Draws the aim line by playing the shot ahead, with a dummy orb on an unseen copy of the board. Each board scene has
/// exactly one, which also steps the scene's physics.
class PredictionManager : public Component {
public:
    /// Asks for a new copy of the board, after pegs have been added or rearranged.
    static inline Event<> RequestSimulationPegboardUpdate;

    static void Describe(Fields<PredictionManager>& fields);

    /// `pegLayout` is the parent of all pegs, and `pegBoard` the frame.
    void Initialize(Ref<SceneObject> pegLayout, Ref<SceneObject> pegBoard, Ref<Relics::RelicManager> relicManager);
    /// Copies the frame; the first run does so by itself.
    void CreateFakePegboard();
    void CopyAllPegs();
    void KillAllPegs() { _boardCopy.Discard(); }

    /// Makes the dummy of this orb.
    void InitializePachinko(Ref<SceneObject> orb);
    void Predict(Vec3 start, Vec2 force);
    void PlayerFired();
    void SetLineRendererStatus(bool shown);

    Ref<SceneObject> BounceIndicatorPrefab;

private:
    /// The dummy orb, and what contacts may change about its body.
    struct CurrentPachinkoInfo {
        void ResetPhysicsAttributes() const;

        Ref<PachinkoBall> pachinko;
        Ref<Body> rigidbody;
        Ref<PierceBehavior> pierce;
        Ref<Battle::Pachinko::BallBehaviours::MagnetBehavior> magnet;
        std::vector<Ref<IUpdateableBySimulation>> updateableBySimulation;
        float originalMass = 1;
        float originalDrag = 0;
        float originalGravityScale = 1;
    };

    void OnActivated() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDestroyed() override { KillAllPegs(); }

    Ref<Scene> PredictionScene();
    void TracePath(std::vector<Vec2>& points);
    bool OutrunsForesight() const;
    void Rewind(Vec3 start);
    void CreateBounceIndicator(Vec3 contactPoint, Vec3 orbPosition);
    void HideBounceIndicators();

    /// Physics steps that the line covers.
    int _baseMaxIterations = 35;
    float _additionalBounceOffset = 0.15f;

    int _maxIterations = 0;
    /// Contacts after which the line ends.
    int _bounceCount = 1;
    Ref<SceneObject> _pegLayout;
    Ref<SceneObject> _pegBoard;
    Ref<Relics::RelicManager> _relicManager;

    Ref<Scene> _predictionScene;
    Ref<SceneObject> _fakePegboard;
    BoardCopy _boardCopy;
    CurrentPachinkoInfo currentPachinkoInfo;
    Ref<ObjectPool> _bounceIndicatorObjectPool;
    std::vector<Ref<SceneObject>> _bounceIndicatorList;
};
