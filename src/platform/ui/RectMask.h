#pragma once

#include "platform/ui/RectTransform.h"

/// Confines the drawing and the pointer hits of its object and all below it to its rectangle.
class RectMask final : public Component {
public:
    RectTransform& Rect() const { return RectTransform::Of(Object()); }
};
