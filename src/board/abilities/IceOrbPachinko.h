#pragma once

#include "board/abilities/PierceBehavior.h"

class Sprite;

/// Pierces until its first standing peg, and is an ordinary orb from then on.
class IceOrbPachinko : public PierceBehavior {
public:
    static void Describe(Fields<IceOrbPachinko>& fields);

    Ref<Sprite> pierceSprite;

private:
    void OnActivated() override;
    void HandleCriticalHit() override;
    void ShowIce(bool frozen) const;

    Ref<Sprite> _originalSprite;
};
