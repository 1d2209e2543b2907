#include "hud/deck/StretchToView.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

REGISTER_TYPE(StretchToView);

void StretchToView::Stretch() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    RectTransform& rect = RectTransform::Of(Object());
    const float width = std::round(camera->View().Size().x / Object().WorldScale().x);
    if (width != rect.Width()) rect.SetWidth(width);
}
