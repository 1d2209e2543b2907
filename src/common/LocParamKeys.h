/*
 * Keeps in one place the parameter names that several texts share. The strings must match the
 * names used in the texts letter for letter.
 */
#pragma once

/// The parameters that several orb and status texts share.
namespace LocParamKeys {

inline constexpr const char* THORN_INTENSITY = "THORN_INTENSITY";
inline constexpr const char* THORN_DAMAGE = "THORN_DAMAGE";
inline constexpr const char* BUFF_AMOUNT = "BUFF_AMOUNT";
inline constexpr const char* MULTIBALL_LEVEL = "MULTIBALL_LEVEL";
// This value and the next are shorter than their constants' names.
inline constexpr const char* MEMORY_DAMAGE = "MEM_DMG";
inline constexpr const char* MEMORY_DAMAGE_TOTAL = "MEM_DMG_TOTAL";
inline constexpr const char* MULTIHIT_LEVEL = "MULTIHIT_LEVEL";
inline constexpr const char* SHUFFLE_HITS = "SHUFFLE_HITS";

}  // namespace LocParamKeys
