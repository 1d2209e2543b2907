#pragma once

#include <AL/al.h>

#include "platform/audio/SoundFile.h"

/// One sound on its way to the output, decoded a little ahead of what is heard. Private to the audio folder.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    /// Needs an open `SoundOutput` for as long as it lives. Nothing is heard until the first `Update`.
    explicit Voice(const std::filesystem::path& file);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Applies the settings and keeps the output supplied; call it every frame.
    void Update(const Settings& settings);
    bool HasEnded() const;

private:
    ALint Query(ALenum property) const;
    void ReleasePlayedBuffers();
    bool QueueNextBuffer(bool loop);

    SoundFile _file;
    ALuint _source = 0;
};
