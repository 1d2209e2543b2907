#pragma once

#include "board/prediction/Dummiables.h"

namespace Battle::PegBehaviour {

/// Scatters pegs over the area of the sprite beside it, and may scatter them anew after every turn.
class RandomPegField : public NonDummyPegboardBehaviour {
public:
    static void Describe(Fields<RandomPegField>& fields);

    /// Does nothing for a field that already has its pegs. They become siblings of the field.
    void CreatePegs();

    // For the main menu's board, which has no battle to look after it.

    /// Brings back every peg and bomb that is down.
    void ResetAllPegs();
    bool ContainsPeg(Ref<Peg> peg) const;
    void ConvertRandomPegToReset();
    /// Zero when no peg stands.
    Vec2 GetRandomPegPosition() const;

    std::vector<Ref<Peg>> pegPrefabs;
    /// Rising thresholds from 0 to 1, one for each template. A draw above the last leaves its point empty.
    std::vector<float> pegTypeSpawnRatio;
    /// The least distance between two pegs.
    float spawnObjectRadius = 0.5f;
    int samplesBeforeRejection = 25;
    bool moveEveryTurn = false;
    int moveObjectsRetrySampleBoost = 5;
    /// Seconds to shrink, and as many to grow again.
    float moveTransformTime = 0.2f;

private:
    void OnActivated() override;
    void OnFirstRun() override;

    /// In the world.
    std::vector<Vec2> FindSpawnPoints() const;
    Ref<Peg> DrawPrefab() const;
    /// Starts at a random peg and looks at each once.
    Ref<Peg> FindRandomPeg(const std::function<bool(const Peg&)>& accept) const;

    void TurnComplete();
    void MovePegs(const std::vector<Vec2>& points);
    void MovePegAndScale(Ref<SceneObject> peg, Vec2 point) const;
    Routine RequestPredictionUpdate();

    Bounds _area;
    std::vector<Ref<Peg>> _pegs;
};

}  // namespace Battle::PegBehaviour
