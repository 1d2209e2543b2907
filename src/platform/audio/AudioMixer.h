#pragma once

#include <string_view>

/// The two volume controls that all sound passes through: one for music, one for everything else.
namespace AudioMixer {

inline constexpr std::string_view MUSIC_VOLUME = "BGMVolume";
inline constexpr std::string_view EFFECTS_VOLUME = "SFXVolume";

/// 0 dB is full volume, where both start; -80 dB or less, minus infinity too, is silence. An unknown name logs an
/// error.
void SetParameter(std::string_view name, float decibels);
float GetParameter(std::string_view name);
/// The same as a factor on the samples: 1 at 0 dB.
float Gain(std::string_view name);

}  // namespace AudioMixer
