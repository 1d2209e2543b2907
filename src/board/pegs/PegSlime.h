#pragma once

#include <map>

#include "board/pegs/Peg.h"
#include "board/prediction/Dummiables.h"

class AnimationSet;
class Sprite;

namespace Battle::PegBehaviour {

/// The child of a peg that draws its slime, and knows how each slime looks and bounces.
class PegSlimeBehaviour : public Pachinko::Obstacles::DisableFromPrediction {
public:
    static void Describe(Fields<PegSlimeBehaviour>& fields);

    virtual Color GetColorForSlimeType(Peg::SlimeType slime) const;
    virtual Ref<PhysicsMaterial> GetMaterialForSlimeType(Peg::SlimeType slime) const;

    Color enemyColor{1, 0, 0, 1};
    Color yolkColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color bounceColor{1, 0, 1, 1};
    Color healColor{0, 1, 0, 1};
    Ref<PhysicsMaterial> slowMaterial;
    Ref<PhysicsMaterial> yolkMaterial;
    Ref<PhysicsMaterial> bouncyMaterial;

protected:
    void OnCreated() override;

private:
    Ref<PhysicsMaterial> _defaultMaterial;
};

/// The coat of slime on a round peg.
class RegularPegSlimeBehaviour : public PegSlimeBehaviour {
public:
    static void Describe(Fields<RegularPegSlimeBehaviour>& fields);

    Color GetColorForSlimeType(Peg::SlimeType slime) const override;
    Ref<PhysicsMaterial> GetMaterialForSlimeType(Peg::SlimeType slime) const override;

    /// Switches the object on.
    void ApplySlime(Peg::SlimeType slime);
    void StartSlimeDestruction();
    bool IsShowing() const { return Object().IsActiveSelf() && !_isDisappearing; }

    Color webColor;
    Ref<PhysicsMaterial> noBounceMaterial;
    Ref<AnimationSet> flameAnimator;
    /// Each slime has a shape of its own, so that colour alone need not tell them apart.
    std::map<Peg::SlimeType, Ref<Sprite>> coats;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void SlimeOffFinished();

    Ref<AnimationSet> _defaultAnimator;
    bool _isDisappearing = false;
};

/// The coat of slime on a long peg: a mesh that the curve builder shapes.
class LongPegSlimeBehaviour : public PegSlimeBehaviour {
public:
    static void Describe(Fields<LongPegSlimeBehaviour>& fields);

    Ref<PhysicsMaterial> GetMaterialForSlimeType(Peg::SlimeType slime) const override;
    /// Switches the object on.
    void ApplySlime(Peg::SlimeType slime);

    /// The coat's size as a share of the peg's.
    float scaleMod = 1.15f;
};

/// Takes the last event of a blob's animation, which needs no answer.
class SlimeOnlyAnimationHelper : public Component {
public:
    static void Describe(Fields<SlimeOnlyAnimationHelper>& fields);

private:
    void SlimeOffFinished() {}
};

}  // namespace Battle::PegBehaviour
