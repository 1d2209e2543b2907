#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"

namespace AudioMixer {
namespace {

constexpr float SILENCE = -80;

float& musicDecibels = ClassWide(0.0f);
float& effectsDecibels = ClassWide(0.0f);

float* Find(std::string_view name) {
    if (name == MUSIC_VOLUME) return &musicDecibels;
    if (name == EFFECTS_VOLUME) return &effectsDecibels;
    Log::Error("The mixer has no parameter \"{}\".", name);
    return nullptr;
}

}  // namespace

void SetParameter(std::string_view name, float decibels) {
    // Written so that the logarithm of a negative volume, which is not a number, is silence too.
    if (float* parameter = Find(name)) *parameter = decibels > SILENCE ? std::min(decibels, 0.0f) : SILENCE;
}

float GetParameter(std::string_view name) {
    const float* parameter = Find(name);
    return parameter ? *parameter : SILENCE;
}

float Gain(std::string_view name) {
    const float decibels = GetParameter(name);
    return decibels > SILENCE ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace AudioMixer
