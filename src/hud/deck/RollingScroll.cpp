#include "hud/deck/RollingScroll.h"

#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void RollingScroll::Describe(Fields<RollingScroll>& fields) {
    fields.Add("_scrollAnim", &RollingScroll::_scrollAnim)
        .Add("_mask", &RollingScroll::_mask)
        .Add("_content", &RollingScroll::_content)
        .Add("_maskMinHeight", &RollingScroll::_maskMinHeight)
        .Add("_maskFullHeight", &RollingScroll::_maskFullHeight)
        .Add("_maskHideTime", &RollingScroll::_maskHideTime)
        .Add("_maskDisplayTime", &RollingScroll::_maskDisplayTime);
}

void RollingScroll::RevealScroll() { Roll("RollDown", FitContent(), _maskDisplayTime); }

float RollingScroll::FitContent() {
    if (!_content) return _maskFullHeight;
    Canvas::LayOutNow(Object());
    const float height = std::min(_content->Height(), _maskFullHeight);
    _content->Object().SetLocalScale(height / _content->Height());
    return height;
}

Ref<Tween> RollingScroll::RollUpScroll() { return Roll("RollUp", _maskMinHeight, _maskHideTime); }

void RollingScroll::SnapShut() { _mask->SetHeight(_maskMinHeight); }

Ref<Tween> RollingScroll::Roll(std::string_view trigger, float height, float seconds) {
    Tweens::Stop(_mask);
    _scrollAnim->Trigger(trigger);
    return Tweens::Value(_mask, &RectTransform::Height, &RectTransform::SetHeight, height, seconds);
}
