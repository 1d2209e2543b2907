/*
 * Builds the copies once, then hands out whichever is inactive. The active flag is the only record
 * of use, so a caller must switch a copy on before asking for the next, or it gets the same one
 * again.
 */
#include "common/ObjectPool.h"

void ObjectPool::Describe(Fields<ObjectPool>& fields) {
    fields.Add("Prefab", &ObjectPool::Prefab)
        .Add("_poolAmount", &ObjectPool::_poolAmount)
        .Add("PooledObjects", &ObjectPool::PooledObjects)
        .Add("instantiated", &ObjectPool::instantiated);
}
REGISTER_TYPE(ObjectPool);

void ObjectPool::OnFirstRun() {
    // A pool already filled through `CreatePool` isn't filled a second time.
    if (!instantiated) CreatePool(_poolAmount, Prefab);
}

void ObjectPool::CreatePool(int poolAmount, Ref<SceneObject> prefab) {
    _poolAmount = poolAmount;
    Prefab = prefab;
    for (int i = 0; i < poolAmount; ++i) {
        const Ref<SceneObject> copy = Instantiate(prefab, {.parent = Object()});
        copy->SetActive(false);
        PooledObjects.push_back(copy);
    }
    instantiated = true;
}

Ref<SceneObject> ObjectPool::GetPooledObject() const {
    // Empty references in the list are skipped.
    const auto free = std::ranges::find_if(PooledObjects, [](const auto& copy) { return copy && !copy->IsActive(); });
    return free == PooledObjects.end() ? nullptr : *free;
}
