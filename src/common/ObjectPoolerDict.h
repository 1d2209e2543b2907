#pragma once

#include <map>

#include "platform/scene/Component.h"

/// Keeps one instance of each template that it is asked for, until it is switched off.
class ObjectPoolerDict : public Component {
public:
    Ref<SceneObject> InstantiateObject(Ref<SceneObject> prefab);

private:
    void OnDeactivated() override { _pooledPrefabsDict.clear(); }

    std::map<Ref<SceneObject>, Ref<SceneObject>> _pooledPrefabsDict;
};
