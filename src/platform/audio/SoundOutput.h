#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

/// Where the voices are mixed: the sound card, or memory. Private to the audio folder.
class SoundOutput {
public:
    /// Each gives none when the output cannot be had.
    static std::unique_ptr<SoundOutput> OpenSpeakers();
    static std::unique_ptr<SoundOutput> OpenCapture(int sampleRate);

    /// Takes over an open device and its context.
    SoundOutput(ALCdevice* device, ALCcontext* context);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// Mixes the next frames of a capture, in mono.
    std::vector<float> Render(int frames);

private:
    ALCdevice* _device;
    ALCcontext* _context;
};
