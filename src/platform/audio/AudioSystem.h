#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

class AudioClip;
class AudioSource;
class SoundOutput;

/// Every sound under way. Each runs on the application's clock, which is all that the rules see, and is also given a
/// voice on the output when there is an output and room on it.
class AudioSystem {
public:
    static constexpr int CAPTURE_RATE = 44100;

    struct Request {
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;
    };

    AudioSystem();
    ~AudioSystem();

    void Start(const Request& request);
    void StopOwnClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;

    void Update(float realSeconds);
    /// With `SoundMode::CAPTURE`: the mix, in mono, of the frames played since the last call.
    std::vector<float> TakeCaptured() { return std::exchange(_captured, {}); }

private:
    struct Sound;

    bool MakeRoomFor(const AudioClip& clip);
    void Capture(float seconds);

    std::unique_ptr<SoundOutput> _output;
    /// The oldest first.
    std::vector<Sound> _sounds;
    std::vector<float> _captured;
};
