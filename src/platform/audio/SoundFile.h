#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

/// A built sound file, decoded piece by piece. Private to the audio folder.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);

    bool IsOpen() const { return _file != nullptr; }
    int Channels() const { return _info.channels; }
    int SampleRate() const { return _info.samplerate; }
    std::int64_t Frames() const { return _info.frames; }

    /// The next frames, channels interleaved: fewer than asked at the end of the file, and none after it.
    std::vector<float> Read(std::int64_t frames);
    void Rewind();

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file;
};
