#pragma once

#include "platform/content/Asset.h"

class SceneObject;

/// Orb templates to draw offers from.
class OrbPool : public Asset {
public:
    static void Describe(Fields<OrbPool>& fields);

    /// Distinct orbs, and no more than the pool has.
    std::vector<Ref<SceneObject>> GetRandomOrbs(int numberOfOrbs);

    std::vector<Ref<SceneObject>> AvailableOrbs;

private:
    void OnLoaded() override;

    std::vector<Ref<SceneObject>> _availableOrbs;
};
