#pragma once

#include "platform/scene/Component.h"

class Sprite;

namespace Battle::Pachinko::BallBehaviours {

/// Swaps the orb's picture at the first critical hit of its shot.
class ChangeSpriteOnCrit : public Component {
public:
    static void Describe(Fields<ChangeSpriteOnCrit>& fields);

    /// Dull until the crit, and not from it on.
    bool startsDull = false;
    Ref<Sprite> originalSprite;
    Ref<Sprite> dullSprite;
};

}  // namespace Battle::Pachinko::BallBehaviours
