/*
 * Opens an OpenAL device with a context, either on the default speakers or as a loopback device
 * that mixes into memory on request. The context is made current for the whole process, and voices
 * rely on that when they make their OpenAL calls.
 */
#include "platform/audio/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace {

// Takes over the device: it passes to the SoundOutput, or is closed here if no context can be
// made. The attribute list must end in 0.
std::unique_ptr<SoundOutput> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;

    // The limiter catches what the voice limits let through; flat sounds want no headphone effects.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
        return std::make_unique<SoundOutput>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenSpeakers() { return Open(alcOpenDevice(nullptr), {}); }

std::unique_ptr<SoundOutput> SoundOutput::OpenCapture(int sampleRate) {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

SoundOutput::SoundOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(_context);
}

SoundOutput::~SoundOutput() {
    // The order matters: a context should not be current when destroyed, and a device cannot close
    // while it still has contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::vector<float> SoundOutput::Render(int frames) {
    // One float per frame is enough because OpenCapture asks for mono floats.
    std::vector<float> samples(frames);
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}
