/*
 * Finds the instance by its template, and makes one when the entry is new or empty.
 */
#include "common/ObjectPoolerDict.h"

REGISTER_TYPE(ObjectPoolerDict);

Ref<SceneObject> ObjectPoolerDict::InstantiateObject(Ref<SceneObject> prefab) {
    Ref<SceneObject>& instance = _pooledPrefabsDict[prefab];
    if (!instance) instance = Instantiate(prefab);
    return instance;
}
