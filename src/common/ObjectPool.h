#pragma once

#include "platform/scene/Component.h"

/// A fixed stock of copies of one template. Switching a copy on takes it, and switching it off gives it back.
class ObjectPool : public Component {
public:
    static void Describe(Fields<ObjectPool>& fields);

    /// Adds that many copies, as children of the pool's object.
    void CreatePool(int poolAmount, Ref<SceneObject> prefab);
    /// None when every copy is in use.
    Ref<SceneObject> GetPooledObject() const;
    template <class T>
    Ref<T> GetPooledObject() const {
        const Ref<SceneObject> free = GetPooledObject();
        return free ? free->Get<T>() : nullptr;
    }

    std::vector<Ref<SceneObject>> PooledObjects;
    Ref<SceneObject> Prefab;
    bool instantiated = false;

private:
    void OnFirstRun() override;

    int _poolAmount = 10;
};
