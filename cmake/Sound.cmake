# Renders every score and recipe under content/sound into <build>/assets/sound: music as Ogg Vorbis, effects as WAV.

set(sound_folder "${CMAKE_SOURCE_DIR}/content/sound")
set(sound_renderer "${CMAKE_CURRENT_LIST_DIR}/render-sound.sh")
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE "${sound_folder}"
   "${sound_folder}/*.abc" "${sound_folder}/*.sox")

set(sound_outputs "")
foreach(source IN LISTS sound_sources)
  string(REGEX REPLACE "\\.[a-z]+$" "" name "${source}")
  if(name MATCHES "^music/")
    set(output "${CMAKE_BINARY_DIR}/assets/sound/${name}.ogg")
  else()
    set(output "${CMAKE_BINARY_DIR}/assets/sound/${name}.wav")
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${sound_renderer}" "${sound_folder}/${source}" "${output}"
    DEPENDS "${sound_folder}/${source}" "${sound_renderer}"
    COMMENT "Rendering sound ${name}"
    VERBATIM)
  list(APPEND sound_outputs "${output}")
endforeach()

add_custom_target(nubbin_sound DEPENDS ${sound_outputs})
add_dependencies(nubbin_assets nubbin_sound)
