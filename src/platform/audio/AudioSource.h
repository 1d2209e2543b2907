#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

/// Plays its own clip, and any number of one-shots over it. It is silent while inactive or disabled, and going so stops
/// its sounds. The time scale does not touch it. Changes to the fields reach sounds that are already playing.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Starts `clip` from its beginning, in place of the one that was playing or paused. No clip gives silence.
    void Play();
    /// Plays a clip once, over whatever else is sounding, at this source's pitch. No clip does nothing.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    /// Goes on from where `Pause` left off; does nothing for a source that was not paused.
    void Resume();

    /// Whether the clip or a one-shot is under way and not paused. This goes by the application's unscaled clock, so it
    /// is the same with or without a sound device.
    bool IsPlaying() const;

    Ref<AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
    /// 2 is an octave up, and twice as fast.
    float pitch = 1;
    /// For `clip`; one-shots never repeat.
    bool loop = false;
    bool playOnActivation = false;

private:
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }
};
