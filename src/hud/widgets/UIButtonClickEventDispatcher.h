#pragma once

#include "frontend/audio/ButtonSfx.h"
#include "platform/scene/Component.h"

class AudioClip;

namespace UI {

/// Asks for a sound whenever the button or toggle beside it is clicked. Disabling it silences the control.
class UIButtonClickEventDispatcher : public Component {
public:
    static inline Event<NubbinUI::ButtonSfx> OnUIButtonClicked;
    static inline Event<Ref<AudioClip>> OnUIButtonCustomSfx;

    static void Describe(Fields<UIButtonClickEventDispatcher>& fields);

    NubbinUI::ButtonSfx buttonSfx = NubbinUI::ButtonSfx::Click;
    Ref<AudioClip> sfxOverride;

    void HandleButtonClick();

private:
    void OnFirstRun() override;
};

}  // namespace UI
