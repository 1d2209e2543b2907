#pragma once

#include "board/abilities/OrbAbility.h"

class Sprite;

namespace Battle::Pachinko::BallBehaviours {

/// Swaps the orb's picture at the first critical hit of its shot.
class ChangeSpriteOnCrit : public OrbAbility {
public:
    static void Describe(Fields<ChangeSpriteOnCrit>& fields);

    /// Dull until the crit, and not from it on.
    bool startsDull = false;
    Ref<Sprite> originalSprite;
    Ref<Sprite> dullSprite;

private:
    void OnActivated() override;
    void OnFirstRun() override;
    void HandleCrit();
    void ShowDull(bool dull) const;

    bool _hasCrit = false;
};

}  // namespace Battle::Pachinko::BallBehaviours
