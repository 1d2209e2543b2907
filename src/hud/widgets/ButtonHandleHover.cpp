/*
 * Turns pointer and selection callbacks into one highlighted look made of text colour, extra
 * objects, animation speed and scale. Highlight and UnHighlight both pass through EnsureSetUp,
 * which records the resting look before anything alters it, and then through ShowLook. The scale
 * is handled apart, because it takes time: _isAtRest tells whether the button's present scale may
 * be taken as its normal one.
 */
#include "hud/widgets/ButtonHandleHover.h"

#include "frontend/input/Selection.h"
#include "platform/animation/Animator.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"

namespace UI {
namespace {

constexpr float SCALE_TIME = 0.2f;

}  // namespace

void ButtonHandleHover::Describe(Fields<ButtonHandleHover>& fields) {
    using Self = ButtonHandleHover;
    fields.Add("noteOffset", &Self::noteOffset)
        .Add("changeStyle", &Self::changeStyle)
        .Add("controlAnimation", &Self::controlAnimation)
        .Add("highlight", &Self::highlight)
        .Add("hoverScale", &Self::hoverScale)
        .Add("onlyControllerSfx", &Self::onlyControllerSfx)
        .Add("swapColor", &Self::swapColor)
        .Add("_text", &Self::_text)
        .Add("toggleObjects", &Self::toggleObjects)
        .Add("_dialogueResponse", &Self::_dialogueResponse);
}
REGISTER_TYPE(ButtonHandleHover);

/// A window that opens selects its first button before that button's own hooks have run.
void ButtonHandleHover::EnsureSetUp() {
    // This must run only once: a second run would store the halted speed of 0 as the animation's
    // own, and perhaps the highlight colour as the original.
    if (std::exchange(_isSetUp, true)) return;
    _animator = GetInChildren<Animator>();
    if (ControlsAnimator()) _cachedAnimSpeed = std::exchange(_animator->speed, 0);
    FindText();
}

void ButtonHandleHover::FindText() {
    if (!_text) _text = GetInChildren<Text>();
    if (_text) _origTextColor = _text->color;
}

void ButtonHandleHover::OnDeactivated() {
    if (highlight) UnHighlight(false);
}

void ButtonHandleHover::OnSelect() {
    // The pointer has already highlighted and, where wanted, announced this button.
    if (_hovering) return;
    if (highlight) Highlight();
    OnUIButtonHover(noteOffset);
}

void ButtonHandleHover::OnDeselect() {
    if (highlight) UnHighlight();
}

void ButtonHandleHover::OnPointerEnter() {
    // Set before Highlight, which may select this very button; an OnSelect that follows from it
    // then returns at once and the hover is not announced twice.
    _hovering = true;
    Highlight();
    if (!onlyControllerSfx) OnUIButtonHover(noteOffset);
}

void ButtonHandleHover::OnPointerExit() {
    _hovering = false;
    UnHighlight();
}

void ButtonHandleHover::Highlight() {
    EnsureSetUp();
    // Catches a text that did not exist yet at set-up. Its colour is recorded here, before
    // ShowLook replaces it.
    if (changeStyle && !_text) FindText();
    ShowLook(true);
    if (_dialogueResponse) Selection::Set(Object());
    if (!Scales()) return;
    // The scale is only recorded at rest. If the pointer returns while the button shrinks from 1.2
    // to 1 and stands at 1.1, the recorded 1 is kept, and repeated hovering cannot make the button
    // grow.
    if (std::exchange(_isAtRest, false)) initialScale = Object().LocalScale();
    ScaleTo(hoverScale);
}

void ButtonHandleHover::UnHighlight(bool tween) {
    EnsureSetUp();
    ShowLook(false);
    // Also the way out for a button that has no hover scale, since Highlight never takes it out of
    // rest.
    if (_isAtRest) return;
    if (tween) {
        ScaleTo(initialScale)->Then(this, [this] { _isAtRest = true; });
        return;
    }
    // The running tween has to go first, or it could carry on and overwrite the scale set here.
    Tweens::Stop(_scaleTween);
    Object().SetLocalScale(Vec3(initialScale, 1));
    _isAtRest = true;
}

void ButtonHandleHover::ShowLook(bool highlighted) {
    if (changeStyle && _text) _text->color = highlighted ? swapColor : _origTextColor;
    for (const auto& object : toggleObjects) object->SetActive(highlighted);
    if (ControlsAnimator()) _animator->speed = highlighted ? _cachedAnimSpeed : 0;
}

bool ButtonHandleHover::Scales() const { return hoverScale != Vec2(1, 1); }

bool ButtonHandleHover::ControlsAnimator() const { return controlAnimation && _animator && _animator->IsEnabled(); }

/// In real time, so that the buttons of the pause menu answer too.
Ref<Tween> ButtonHandleHover::ScaleTo(Vec2 scale) {
    // Only one scale tween may run at a time; a highlight and its undoing would otherwise pull the
    // button both ways.
    Tweens::Stop(_scaleTween);
    _scaleTween = Tweens::Scale(Object(), Vec3(scale, 1), SCALE_TIME)->Unscaled();
    return _scaleTween;
}

void HoverManager::Describe(Fields<HoverManager>& fields) { fields.Method("SetHover", &HoverManager::SetHover); }
REGISTER_TYPE(HoverManager);

void HoverManager::SetHover(bool status) {
    // This switches the hover components, not the button objects, which stay active.
    for (const auto& hover : Object().GetAllInChildren<ButtonHandleHover>()) hover->SetEnabled(status);
}

}  // namespace UI
