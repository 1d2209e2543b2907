#pragma once

#include "platform/content/Asset.h"

class SceneObject;

/// The scenery of one stretch of an act.
class BackgroundData : public Asset {
public:
    static void Describe(Fields<BackgroundData>& fields);

    Ref<SceneObject> Background;
    int lengthOfRooms = 0;
    Ref<SceneObject> BouncerPrefab;
};
