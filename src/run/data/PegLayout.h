#pragma once

#include <limits>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"

class SceneObject;

/// A board of pegs, and where the orb waits above it.
class PegLayout : public Asset {
public:
    static constexpr float NO_OVERRIDE = std::numeric_limits<float>::lowest();

    static void Describe(Fields<PegLayout>& fields);

    Ref<SceneObject> PegLayoutPrefab;
    Vec2 BallStartingPosition{0, 4};
    /// Where the navigation orb starts instead.
    float navXOverride = NO_OVERRIDE;
    float navYOverride = NO_OVERRIDE;
};
