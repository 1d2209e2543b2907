#pragma once

#include "platform/scene/Component.h"

/// Keeps the camera on the hero as it walks down the map.
class CameraFollowPoint : public Component {
public:
    /// Which way from its starting height the camera does not follow.
    enum class MovementLock { NONE = 0, POSITIVE = 1, NEGATIVE = 2, ALL = 3 };

    static void Describe(Fields<CameraFollowPoint>& fields);

    Ref<SceneObject> targetTransform() const { return _targetTransform; }
    /// The camera goes no lower than this.
    Ref<SceneObject> bossIconTransform() const { return _bossIconTransform; }
    /// How far above the hero the camera looks.
    float yOffset() const { return _offset; }

private:
    void OnActivated() override;
    void OnLateUpdate() override;

    Ref<SceneObject> _targetTransform;
    Ref<SceneObject> _bossIconTransform;
    float _offset = 3;
    MovementLock _lockY = MovementLock::NONE;
    float _initialHeight = 0;
};
