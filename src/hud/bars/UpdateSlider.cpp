/*
 * Puts the value of an easing bar on a slider, and lays a flashing strip over it for damage that
 * the player is about to take. The preview stays up until HideSelfDamagePreview is called.
 */
#include "hud/bars/UpdateSlider.h"

#include "hud/bars/ContinuousFlash.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

void UpdateSlider::Describe(Fields<UpdateSlider>& fields) {
    fields.Add("SliderLerpTime", &UpdateSlider::_lerpTime)
        .Add("SliderFlashTime", &UpdateSlider::_flashTime)
        .Add("_fillImage", &UpdateSlider::_fillImage)
        .Add("_selfDamagePreview", &UpdateSlider::_selfDamagePreview)
        .Add("_backgroundRect", &UpdateSlider::_backgroundRect)
        .Add("_skull", &UpdateSlider::_skull)
        .Add("_slider", &UpdateSlider::_slider);
}
REGISTER_TYPE(UpdateSlider);

void UpdateSlider::OnActivated() {
    // Show uses the slider, so it is looked up before the base class activates.
    if (!_slider) _slider = Get<Slider>();
    EasingBar::OnActivated();
}

Color& UpdateSlider::FillColor() { return _fillImage->color; }

void UpdateSlider::Show(float percent) { _slider->SetValue(percent); }

void UpdateSlider::ShowSelfDamagePreview(float selfDamage, float maxHealth, bool willKill) {
    // A cost of 30 out of 120 covers a quarter of the background; a cost above full health stops
    // at its whole width.
    const float share = Math::Clamp01(selfDamage / maxHealth);
    _selfDamagePreview->Get<RectTransform>()->SetWidth(share * _backgroundRect->Width());
    _selfDamagePreview->StartFlash();
    if (!willKill) return;
    _skull->Object().SetActive(true);
    _skull->StartFlash();
}

void UpdateSlider::HideSelfDamagePreview() {
    // Strip and skull may both be unassigned here.
    if (_selfDamagePreview) {
        _selfDamagePreview->Get<RectTransform>()->SetWidth(0);
        _selfDamagePreview->StopFlash();
    }
    if (_skull) {
        _skull->StopFlash();
        _skull->Object().SetActive(false);
    }
}
