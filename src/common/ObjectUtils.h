#pragma once

#include "platform/scene/SceneObject.h"

class RectTransform;

namespace NubbinUtils::ObjectUtils {

/// An object is not its own child.
inline bool IsTransformAChildOfTransformRecursive(const SceneObject& child, const SceneObject& parent) {
    return &child != &parent && child.IsWithin(parent);
}

inline bool Contains(const Bounds& rect, const Bounds& target) {
    return rect.Contains(target.min) && rect.Contains(target.max);
}

}  // namespace NubbinUtils::ObjectUtils

namespace NubbinUtils::RectTransformExtensions {

/// Takes the element to be centred on its anchored position.
bool ContainsPoint(const RectTransform& element, Vec2 point);

}  // namespace NubbinUtils::RectTransformExtensions
