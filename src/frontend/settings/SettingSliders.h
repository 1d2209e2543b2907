#pragma once

#include "frontend/settings/StickSteps.h"
#include "platform/scene/Component.h"

class Slider;
class Text;
class Toggle;

namespace NubbinUI {

/// A setting from 0 to 1, on a slider with a percentage beside it.
class SettingsSlider : public Component {
public:
    static void Describe(Fields<SettingsSlider>& fields);

    /// The first is optional.
    Ref<Text> MaxValueText, CurrentValueText;

    /// Shows a value without writing it.
    void UpdateValue(float value);

protected:
    virtual float Read() const = 0;
    virtual void Write(float /*value*/) {}

private:
    void OnActivated() override;
    void OnUpdate() override;

    Ref<Slider> _slider;
    StickRepeat _stick{1, true};
};

/// Sets how hard the screen shakes.
class ScreenshakeSlider : public SettingsSlider {
    float Read() const override;
    void Write(float value) override;
};

/// Shows the strength of the low-health vignette, which other controls choose.
class VignetteSlider : public SettingsSlider {
    float Read() const override;
};

/// Sets the frame rate, which is the player's to choose while vertical sync is off.
class FPSSlider : public Component {
public:
    static void Describe(Fields<FPSSlider>& fields);

    Ref<Text> MaxFPSText, CurrentFPSText;
    Ref<Toggle> VsyncToggle;

    void UpdateTargetFramerate();
    void ToggleVsync();
    void UpdateMaxFramerate(int rate);
    void UpdateSlider();

private:
    void OnActivated() override;
    void OnUpdate() override;

    Ref<Slider> _slider;
    StickRepeat _stick{1, false};
};

}  // namespace NubbinUI
