/*
 * Turns calls on the component into requests to the shared AudioSystem, which holds the state of
 * everything that sounds. The requests carry the source itself, not its settings, so the system
 * reads volume, pitch and loop afresh as it advances.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/content/Fields.h"
#include "platform/core/Service.h"

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("playOnActivation", &AudioSource::playOnActivation)
        .Method("Play", &AudioSource::Play);
}
REGISTER_TYPE(AudioSource);

void AudioSource::OnActivated() {
    if (playOnActivation) Play();
}

void AudioSource::Play() {
    auto& audio = Service<AudioSystem>();
    // The old clip stops before the checks, so playing with no clip, or while disabled, still
    // silences it. One-shots go on.
    audio.StopOwnClip(*this);
    if (clip && IsActiveAndEnabled()) audio.Start({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    Service<AudioSystem>().Start({.source = this, .clip = oneShot, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() { Service<AudioSystem>().StopAll(*this); }
void AudioSource::Pause() { Service<AudioSystem>().SetPaused(*this, true); }
void AudioSource::Resume() { Service<AudioSystem>().SetPaused(*this, false); }
bool AudioSource::IsPlaying() const { return Service<AudioSystem>().IsPlaying(*this); }
