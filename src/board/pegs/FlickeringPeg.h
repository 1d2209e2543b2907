#pragma once

#include "board/prediction/Dummiables.h"

class SpriteRenderer;
class Tween;

namespace Battle::PegBehaviour {

/// Fades its peg in and out. The peg is solid only while it shows.
class FlickeringPeg : public Component, public IDummiableLayerChanger {
public:
    static void Describe(Fields<FlickeringPeg>& fields);

    void StartFlickerSequence();
    void StopFlicker();

    const std::string& GetId() const override { return id; }
    void SetDummyStatus(bool isDummy) override;
    int GetLayer() const override { return Object().Layer(); }
    void SetLayer(int layer) override { Object().SetLayer(layer); }

    int pegNoCollisionLayer = 17;
    int pegCollisionLayer = 15;
    float initialDelay = 0;
    /// The range of the pauses before and after a fade.
    float minDelay = 0.4f;
    float maxDelay = 1.2f;
    float fadeTime = 0.8f;
    /// Starts unseen and fades in.
    bool fromInvis = false;
    std::string id;

private:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDeactivated() override { StopFlicker(); }
    Routine StartAfterDelay();

    float _alphaCollisionThreshold = 0.2f;
    bool _isDummy = false;
    Ref<Peg> _peg;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Tween> _fadeSeq;
};

/// Staggers the flickering pegs below it, so that gaps run round them.
class FlickeringPegLoopCreator : public Component {
public:
    static void Describe(Fields<FlickeringPegLoopCreator>& fields);

    int numRunners = 4;

private:
    void OnCreated() override;
};

}  // namespace Battle::PegBehaviour
