/*
 * Streams a file to an OpenAL source through a queue of short buffers. Each Update frees the
 * buffers already played, decodes new ones until enough wait ahead, and starts the source if it is
 * not running.
 */
#include "platform/audio/Voice.h"

#include <AL/alext.h>

namespace {

// About two seconds in all, so that music plays on through a scene load.
constexpr int BUFFER_FRAMES = 8192;
constexpr int BUFFERS_AHEAD = 10;

}  // namespace

Voice::Voice(const std::filesystem::path& file) : _file(file) { alGenSources(1, &_source); }

Voice::~Voice() {
    // Stopping marks every queued buffer as played, so the next call can free them all.
    alSourceStop(_source);
    ReleasePlayedBuffers();
    alDeleteSources(1, &_source);
}

void Voice::Update(const Settings& settings) {
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    if (settings.paused) {
        alSourcePause(_source);
        return;
    }

    // Asked first: were the source to run dry a moment later, starting it again would repeat buffers already heard.
    const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
    ReleasePlayedBuffers();
    int queued = Query(AL_BUFFERS_QUEUED);
    while (queued < BUFFERS_AHEAD && QueueNextBuffer(settings.loop)) ++queued;
    // Starts a new voice, resumes a paused one, and restarts one that ran dry.
    if (!isPlaying && queued > 0) alSourcePlay(_source);
}

// A new voice has an empty queue too, so this means an end only once Update has queued something.
bool Voice::HasEnded() const { return Query(AL_BUFFERS_QUEUED) == 0; }

ALint Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void Voice::ReleasePlayedBuffers() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        // A buffer cannot be deleted while it is still queued.
        alSourceUnqueueBuffers(_source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

bool Voice::QueueNextBuffer(bool loop) {
    std::vector<float> samples = _file.Read(BUFFER_FRAMES);
    // Rewinds once only: a file that yields nothing even from its start returns false below, so
    // the loop in Update ends.
    if (samples.empty() && loop) {
        _file.Rewind();
        samples = _file.Read(BUFFER_FRAMES);
    }
    if (samples.empty()) return false;

    const ALenum format = _file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 _file.SampleRate());
    // The queue now holds the only record of this buffer; ReleasePlayedBuffers gets it back and
    // deletes it.
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}
