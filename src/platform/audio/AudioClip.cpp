/*
 * Makes one clip for each regular file under the sound folder, named by its relative path without
 * the ending, and measures a clip's length only when it is first asked for.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundFile.h"
#include "platform/content/Content.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

void AudioClip::AddAllToContent() {
    const std::filesystem::path folder = Application::Options().assetFolder / "sound";
    // Taking the error code keeps a missing folder from throwing; the loop then has nothing to
    // visit.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (!file.is_regular_file()) continue;
        const std::string name = file.path().lexically_relative(folder).replace_extension().generic_string();
        Content::Make<AudioClip>(name, file.path());
    }
}

float AudioClip::Length() const {
    // A failed read is remembered as 0 seconds, so its error is logged once per clip.
    if (!_length) {
        const SoundFile file(_file);
        if (!file.IsOpen()) Log::Error("Could not read the sound {}.", _file.string());
        _length = file.IsOpen() ? static_cast<float>(file.Frames()) / static_cast<float>(file.SampleRate()) : 0;
    }
    return *_length;
}
