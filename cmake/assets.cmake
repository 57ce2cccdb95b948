# Turns assets/ into the folder that the programs read, which lies beside them.
set(source_assets ${CMAKE_SOURCE_DIR}/assets)
set(built_assets ${CMAKE_BINARY_DIR}/assets)
set(asset_outputs)
file(MAKE_DIRECTORY ${built_assets}/sprites)

function(copy_asset source name)
    add_custom_command(OUTPUT ${built_assets}/${name} DEPENDS ${source}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${built_assets}/${name} COMMENT "Copying ${name}" VERBATIM)
    set(asset_outputs ${asset_outputs} ${built_assets}/${name} PARENT_SCOPE)
endfunction()

# The sprites' folders only sort them for us: the game finds a sprite by its file's name.
function(render_sprite source)
    cmake_path(GET source STEM name)
    set(pictures)
    set(commands)
    foreach(density 1 2 3)
        set(picture ${built_assets}/sprites/${name}@${density}.png)
        list(APPEND pictures ${picture})
        list(APPEND commands COMMAND ${RSVG_CONVERT} --zoom ${density} --output ${picture} ${source})
    endforeach()
    add_custom_command(OUTPUT ${pictures} DEPENDS ${source} ${commands} COMMENT "Rendering ${name}" VERBATIM)
    set(asset_outputs ${asset_outputs} ${pictures} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${source_assets} ${source_assets}/*)
foreach(name IN LISTS asset_names)
    if(name MATCHES "\\.svg$")
        render_sprite(${source_assets}/${name})
    elseif(NOT name MATCHES "\\.md$")
        copy_asset(${source_assets}/${name} ${name})
    endif()
endforeach()
copy_asset(${GAME_FONT} fonts/interface.ttf)

# Each of these builds a tool, runs it, and adds what it makes to asset_outputs.
file(GLOB asset_tools CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*/assets.cmake)
foreach(asset_tool IN LISTS asset_tools)
    include(${asset_tool})
endforeach()

add_custom_target(assets DEPENDS ${asset_outputs})
