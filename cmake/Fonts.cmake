# Copies the game's two fonts from the system's packages to where the program looks for them.
foreach(font Quicksand-Bold.ttf Dosis-ExtraBold.otf)
  string(MAKE_C_IDENTIFIER "NUBBIN_FONT_${font}" source)
  find_file(${source} ${font} PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/quicksand opentype/dosis REQUIRED)
  configure_file(${${source}} ${CMAKE_BINARY_DIR}/assets/fonts/${font} COPYONLY)
endforeach()
