/*
 * Keeps graphics in the shared roster while they are active and ties each to its rectangle and
 * layout rules.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/Fields.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Roster.h"

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color)
        .Add("raycastTarget", &Graphic::raycastTarget)
        .Add("greyOut", &Graphic::greyOut)
        .Add("colorFactor", &Graphic::colorFactor)
        .Add("effectColor", &Graphic::effectColor);
}
REGISTER_TYPE(HitArea);

// Caches the rectangle on first use. `RectTransform::Of` adds one if the object has none, so even
// this const call can attach a component.
RectTransform& Graphic::Rect() const {
    if (!_rect) _rect = RectTransform::Of(Object());
    return *_rect;
}

void Graphic::OnActivated() {
    Rect();  // made now if it is missing, so that layouts count the object from the start
    Roster<Graphic>::Add(*this);
}

void Graphic::OnDeactivated() { Roster<Graphic>::Remove(*this); }

void Graphic::InvalidateLayout() const { LayoutRule::InvalidateOn(Object()); }
