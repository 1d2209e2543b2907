# Turns content/art/**/*.svg into atlas pages and an index in <build>/assets/art.

find_package(Threads REQUIRED)
pkg_check_modules(ATLAS_LIBRARIES REQUIRED IMPORTED_TARGET libpng expat)

file(GLOB ATLAS_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/atlas/*.cpp)
add_executable(nubbin_atlas ${ATLAS_SOURCES} ${PROJECT_SOURCE_DIR}/src/platform/render/SpriteIndex.cpp)
target_include_directories(nubbin_atlas PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(nubbin_atlas PRIVATE -O2)
target_link_libraries(nubbin_atlas PRIVATE PkgConfig::ATLAS_LIBRARIES Threads::Threads)

# The tool tells by hash what has changed, which also notices drawings that were removed or renamed.
add_custom_target(nubbin_art
    COMMAND nubbin_atlas ${PROJECT_SOURCE_DIR}/content/art ${PROJECT_BINARY_DIR}/assets/art
    COMMENT "Packing the art"
    VERBATIM)
add_dependencies(nubbin_assets nubbin_art)
