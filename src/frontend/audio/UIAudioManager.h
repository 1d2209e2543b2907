/*
 * Declares the component that turns interface events into sounds, with public methods for playing
 * one directly.
 */
#pragma once

#include "frontend/audio/ButtonSfx.h"
#include "platform/scene/Component.h"

class AudioClip;
class AudioSource;
namespace Data::Audio {
class UISfx;
}

namespace NubbinUI {

/// Plays the clicks, hovers and refusals that the interface announces.
class UIAudioManager : public Component {
public:
    /// Semitones added to every hover note.
    static constexpr float TRANSPOSE = -4;

    // Static, so a refusal sound can be requested without a reference to the manager.
    static inline Event<> InvalidSelectionSfxRequested;

    static void Describe(Fields<UIAudioManager>& fields);

    Ref<Data::Audio::UISfx> uiSfx;

    void PlayClickSound(ButtonSfx sfx);
    // `noteOffset` is in semitones; a negative one lowers the note.
    void PlayHoverSound(int noteOffset);
    void PlayInvalidSelectionSfx();
    void PlayCustomSound(Ref<AudioClip> clip);

private:
    void OnActivated() override;
    void OnFirstRun() override { Run(EnableHoverSound()); }

    Routine EnableHoverSound();
    Ref<AudioClip> ClipFor(ButtonSfx sfx) const;

    Ref<AudioSource> _uiAudioSource;
    Ref<AudioSource> _pitchableAudioSource;
    // Set once and not cleared, so hovers still sound after the object is switched off and on
    // again.
    bool _hoverSoundEnabled = false;
};

}  // namespace NubbinUI
