#pragma once

#include "platform/content/Asset.h"

class SceneObject;

/// A ready-made deck of orb templates.
class DeckData : public Asset {
public:
    static void Describe(Fields<DeckData>& fields);

    std::vector<Ref<SceneObject>> Balls;
};
