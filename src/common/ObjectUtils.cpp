#include "common/ObjectUtils.h"

#include "platform/ui/RectTransform.h"

// `point` must be in the same coordinates as the anchored position.
bool NubbinUtils::RectTransformExtensions::ContainsPoint(const RectTransform& element, Vec2 point) {
    return Bounds::Around(element.AnchoredPosition(), element.Size()).Contains(point);
}
