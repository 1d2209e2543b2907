/*
 * Decodes a sound file through libsndfile; a file that did not open reads as empty.
 */
#include "platform/audio/SoundFile.h"

// sf_open fills _info, so _info must stay declared before _file, or its own initialiser would wipe
// the result.
SoundFile::SoundFile(const std::filesystem::path& path) : _file(sf_open(path.c_str(), SFM_READ, &_info), &sf_close) {}

std::vector<float> SoundFile::Read(std::int64_t frames) {
    if (!IsOpen()) return {};
    std::vector<float> samples(frames * Channels());
    // Cuts the buffer to the frames really decoded.
    samples.resize(sf_readf_float(_file.get(), samples.data(), frames) * Channels());
    return samples;
}

void SoundFile::Rewind() {
    if (IsOpen()) sf_seek(_file.get(), 0, SEEK_SET);
}
