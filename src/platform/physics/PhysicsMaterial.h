#pragma once

#include "platform/content/Asset.h"

/// How a surface grips and bounces. Of two that meet, the greater bounciness counts, and the frictions' geometric mean.
class PhysicsMaterial : public Asset {
public:
    /// What a collider without a material has.
    static constexpr float DEFAULT_FRICTION = 0.4f;

    static void Describe(Fields<PhysicsMaterial>& fields);

    float friction = DEFAULT_FRICTION;
    /// The share of the approach speed that is given back.
    float bounciness = 0;
};
