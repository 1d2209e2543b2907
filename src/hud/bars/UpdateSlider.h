#pragma once

#include "hud/bars/EasingBar.h"

class Image;
class RectTransform;
class Slider;
namespace NubbinUI {
class ContinuousFlash;
}

/// A health bar on a slider. It can mark what the coming shot will cost, with a skull when that is everything.
class UpdateSlider : public EasingBar {
public:
    static void Describe(Fields<UpdateSlider>& fields);

    void ShowSelfDamagePreview(float selfDamage, float maxHealth, bool willKill);
    void HideSelfDamagePreview();

private:
    void OnActivated() override;
    Color& FillColor() override;
    void Show(float percent) override;

    Ref<Image> _fillImage;
    Ref<NubbinUI::ContinuousFlash> _selfDamagePreview;
    /// As wide as full health.
    Ref<RectTransform> _backgroundRect;
    Ref<NubbinUI::ContinuousFlash> _skull;
    Ref<Slider> _slider;
};
