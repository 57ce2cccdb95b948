# Renders each fighter's card, portrait, token and head from its model.
#
# The tool compiles the few engine sources that it needs itself. So it is optimised in every preset, and a
# change elsewhere in the engine does not render everything again.
set(portrait_engine_sources
    math.cpp scene/ref.cpp storage/asset_lines.cpp
    render/mesh.cpp render/primitives.cpp render/model_file.cpp render/model_paint.cpp render/model_part.cpp)
list(TRANSFORM portrait_engine_sources PREPEND ${CMAKE_SOURCE_DIR}/src/platform/)
sources_under(portrait_sources ${CMAKE_CURRENT_LIST_DIR})

add_executable(portraits ${portrait_sources} ${portrait_engine_sources})
target_include_directories(portraits PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
target_compile_definitions(portraits PRIVATE GLM_FORCE_CTOR_INIT)
target_compile_options(portraits PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(portraits PRIVATE -fno-sanitize=all)
target_link_libraries(portraits PRIVATE glm::glm fmt::fmt PkgConfig::SDL)

file(GLOB fighter_models CONFIGURE_DEPENDS ${source_assets}/models/fighters/*.model)
file(GLOB fighter_parts CONFIGURE_DEPENDS ${source_assets}/models/fighters/parts/*.model)
foreach(fighter_model IN LISTS fighter_models)
    cmake_path(GET fighter_model STEM fighter)
    set(pictures)
    foreach(key card_${fighter} CH_${fighter} token_${fighter} ${fighter}_head)
        foreach(density 1 2 3)
            list(APPEND pictures ${built_assets}/sprites/${key}@${density}.png)
        endforeach()
    endforeach()
    add_custom_command(OUTPUT ${pictures}
        DEPENDS portraits ${fighter_model} ${fighter_parts} ${source_assets}/models/weapons/${fighter}.model
        COMMAND portraits ${source_assets} ${fighter} ${built_assets}/sprites
        COMMENT "Portraying ${fighter}" VERBATIM)
    list(APPEND asset_outputs ${pictures})
endforeach()
