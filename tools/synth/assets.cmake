# Renders each score in assets/sounds/ to a WAV file. Under every preset the tool is built for speed, and it does
# not link the engine, so that a change there renders nothing anew.
file(GLOB synth_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(synth ${synth_sources} src/platform/storage/asset_lines.cpp)
target_include_directories(synth PRIVATE src tools)
target_link_libraries(synth PRIVATE glm::glm fmt::fmt)
target_compile_options(synth PRIVATE -O2 -fno-sanitize=all)
target_link_options(synth PRIVATE -fno-sanitize=all)

file(MAKE_DIRECTORY ${built_assets}/sounds)
file(GLOB scores CONFIGURE_DEPENDS ${source_assets}/sounds/*.score)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(sound "${built_assets}/sounds/${name}.wav")
    add_custom_command(OUTPUT "${sound}" DEPENDS synth "${score}"
        COMMAND synth "${score}" "${sound}" COMMENT "Rendering ${name}" VERBATIM)
    list(APPEND asset_outputs "${sound}")
endforeach()
