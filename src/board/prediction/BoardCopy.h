#pragma once

#include "board/prediction/Dummiables.h"

class Scene;

/// The prediction's copy of a peg layout: its colliders and logic without its looks, tied to the live pieces that
/// change.
class BoardCopy {
public:
    /// Clones an object into the scene, leaving out all that is only seen or heard.
    static Ref<SceneObject> CloneUnseen(Ref<SceneObject> original, Ref<Scene> scene);

    /// Replaces the previous copy.
    void CopyChildren(Ref<SceneObject> layout, Ref<Scene> scene);
    void Discard();

    /// Gives each paired copy the present state of its live piece.
    void UpdatePredictionPegs() const;
    /// The force fields of the copy.
    const std::vector<Ref<IUpdateableBySimulation>>& Updateables() const { return _updateableSceneObjs; }

private:
    template <class Kind>
    struct Pair {
        Ref<Kind> live;
        Ref<Kind> copy;
    };
    using Pieces = std::vector<Ref<IDummiable>>;

    template <class Kind>
    static std::vector<Pair<Kind>> PairUp(const Pieces& live, const Pieces& copies, std::string_view unmatchedWarning);
    /// Marks the copies of live pieces as dummies, and ties each to its live piece.
    void PairAll(const Pieces& live, const Pieces& copies);

    Ref<SceneObject> _dummyPegs;
    std::vector<Pair<Battle::PegBehaviour::IDummiablePegTypeChanger>> _pegTypeChangers;
    std::vector<Pair<IDummiableMovingPeg>> _movingPegs;
    std::vector<Pair<IDummiableCollisionTogglePeg>> _collisionTogglePegs;
    std::vector<Pair<IDummiableLayerChanger>> _layerChangers;
    std::vector<Ref<IUpdateableBySimulation>> _updateableSceneObjs;
};
