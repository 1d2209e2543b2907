# Language, warnings and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initializers leave fields out on purpose. g++ 12 sees overlaps and overruns inside std::string and
# std::vector that are not there. Fused multiply-adds would make the rules' arithmetic differ between machines.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-array-bounds
                    -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT $<$<CONFIG:Debug>:NUBBIN_DEBUG_TOOLS>)

option(NUBBIN_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(NUBBIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let one cache serve several checkouts, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
