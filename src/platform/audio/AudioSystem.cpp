/*
 * Keeps a list of sounds under way and advances each by the unscaled time of the frame. Start adds
 * a sound and may give it a voice; Update moves its position on, passes the present settings to
 * the voice and drops what is over. Whether a sound counts as playing depends on its position
 * alone, so one without a voice lasts just as long. With capture, Update ends by rendering the
 * same stretch of time into memory.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundOutput.h"
#include "platform/audio/Voice.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace {

constexpr std::size_t MOST_EFFECT_VOICES = 16;
constexpr std::size_t MOST_VOICES_OF_A_CLIP = 4;
constexpr float LOWEST_PITCH = 0.05f;

std::unique_ptr<SoundOutput> OpenOutput(SoundMode mode) {
    if (mode == SoundMode::SILENT) return nullptr;
    auto output =
        mode == SoundMode::CAPTURE ? SoundOutput::OpenCapture(AudioSystem::CAPTURE_RATE) : SoundOutput::OpenSpeakers();
    if (!output) Log::Warning("No sound device was found, so the game plays in silence.");
    return output;
}

}  // namespace

/// One playing of a clip.
struct AudioSystem::Sound : Request {
    bool Loops() const { return !isOneShot && source->loop; }
    float Pitch() const { return std::max(source->pitch, LOWEST_PITCH); }
    // A clip of length 0, such as one that could not be read, is over at once unless it loops.
    bool IsOver() const { return !Loops() && position >= clip->Length(); }

    void Advance(float seconds) {
        if (!paused) position += seconds * Pitch();
        // With a clip of 2 seconds, position 2.5 wraps to 0.5. The length check keeps fmod from
        // dividing by zero, which would make the position not a number.
        if (Loops() && clip->Length() > 0) position = std::fmod(position, clip->Length());
        if (!voice) return;

        const float mixerGain =
            AudioMixer::Gain(clip->IsMusic() ? AudioMixer::MUSIC_VOLUME : AudioMixer::EFFECTS_VOLUME);
        // The clamp comes before the mixer's gain: volume 0.8 at scale 1.5 gives 1.2, held to 1,
        // and the mixer then still turns it down.
        const float gain = std::clamp(source->volume * volumeScale, 0.0f, 1.0f) * mixerGain;
        voice->Update({.gain = gain, .pitch = Pitch(), .loop = Loops(), .paused = paused});
        // Dropping the voice frees its place for MakeRoomFor; the sound itself stays listed until
        // its position says that it is over.
        if (voice->HasEnded()) voice.reset();
    }

    /// Seconds into the clip.
    float position = 0;
    bool paused = false;
    std::unique_ptr<Voice> voice = nullptr;
};

AudioSystem::AudioSystem() : _output(OpenOutput(Application::Options().sound)) {}
// Defined here, where Sound and SoundOutput are complete types. Members are destroyed in reverse
// order, so the voices in _sounds go while _output is still open, as they need.
AudioSystem::~AudioSystem() = default;

void AudioSystem::Start(const Request& request) {
    // Music skips the limits, and without an output no room is sought. A sound refused a voice is
    // still listed below.
    const bool isHeard = _output && (request.clip->IsMusic() || MakeRoomFor(*request.clip));
    _sounds.push_back({request});
    if (isHeard) _sounds.back().voice = std::make_unique<Voice>(request.clip->File());
}

bool AudioSystem::MakeRoomFor(const AudioClip& clip) {
    std::vector<Sound*> effects;
    std::vector<Sound*> copies;
    for (Sound& sound : _sounds) {
        // Sounds that have lost their voice, or never had one, take up no room.
        if (!sound.voice || sound.clip->IsMusic()) continue;
        effects.push_back(&sound);
        if (sound.clip == &clip) copies.push_back(&sound);
    }

    // Copies that start in the same frame would add up to one sound, only louder.
    if (!copies.empty() && copies.back()->position == 0) return false;

    if (copies.size() >= MOST_VOICES_OF_A_CLIP) {
        // The list is in starting order, so the front is the oldest. It loses only its voice and
        // runs on unheard. Giving up a copy also makes room among all effects, so one removal is
        // enough.
        copies.front()->voice.reset();
    } else if (effects.size() >= MOST_EFFECT_VOICES) {
        effects.front()->voice.reset();
    }
    return true;
}

void AudioSystem::StopOwnClip(const AudioSource& source) {
    std::erase_if(_sounds, [&](const Sound& sound) { return sound.source == &source && !sound.isOneShot; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    std::erase_if(_sounds, [&](const Sound& sound) { return sound.source == &source; });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Sound& sound : _sounds) {
        if (sound.source == &source) sound.paused = paused;
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _sounds, [&](const Sound& sound) { return sound.source == &source && !sound.paused && !sound.IsOver(); });
}

void AudioSystem::Update(float realSeconds) {
    // A source that went away before it was ever activated had no hook in which to stop.
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.source || !sound.source->IsActiveAndEnabled(); });
    for (Sound& sound : _sounds) sound.Advance(realSeconds);
    // The output runs a little behind the clock, so a voice is left to finish.
    std::erase_if(_sounds, [](const Sound& sound) { return sound.IsOver() && !sound.voice; });

    // This comes after Advance, so the voices have their new settings and buffers before they are
    // mixed.
    if (_output && Application::Options().sound == SoundMode::CAPTURE) Capture(realSeconds);
}

void AudioSystem::Capture(float seconds) {
    // A frame of 0.016 seconds is 705.6 samples, rounded to 706.
    const std::vector<float> mix = _output->Render(static_cast<int>(std::lround(seconds * CAPTURE_RATE)));
    _captured.insert(_captured.end(), mix.begin(), mix.end());
}
