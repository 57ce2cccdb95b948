# The third-party libraries. Their Debian packages are listed in scripts/packages.sh.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(recast_and_detour INTERFACE)
target_include_directories(recast_and_detour SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast_and_detour INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(GAME_FONT NanumSquareRoundB.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)
