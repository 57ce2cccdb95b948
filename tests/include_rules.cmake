# Checks what each floor of src/ includes. Run as: cmake -P tests/include_rules.cmake
#
# The floors stand in this order, each on those before it. A header includes the standard library, its own floor
# and the floors below. A source file may also reach upward, but only where the game calls upward; those places are
# listed below by name, each with the one header it takes from above.
cmake_minimum_required(VERSION 3.25)
cmake_path(SET src NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)

set(floors platform core data characters match lobby content)

set(upward_includes
    # The video reward credits the profile and updates the result screen.
    core/services/custom_rewarded_ad.cpp data/amounts.h
    core/services/custom_rewarded_ad.cpp data/data_controller.h
    core/services/custom_rewarded_ad.cpp data/player_manager.h
    core/services/custom_rewarded_ad.cpp match/game_over_popup.h
    # Sound and texts read the options.
    core/sound_controller.cpp data/data_controller.h
    core/localize_controller.cpp data/data_controller.h
    # The match's pools hold fighters, projectiles and areas.
    core/object_pool_controller.cpp characters/areas/grenade_effect_object.h
    core/object_pool_controller.cpp characters/areas/skill_object.h
    core/object_pool_controller.cpp characters/character.h
    core/object_pool_controller.cpp characters/weapons/default_bullet.h
    core/object_pool_controller.cpp characters/weapons/grenade_pre_location.h
    # A fighter acts only in play, reports its fall, shows its cooldowns on the sticks and searches the others.
    characters/character.cpp match/ai/enemy_ctrl.h
    characters/character.cpp match/game_scene.h
    characters/character_attacks.cpp match/controls/joystick.h
    characters/character_attacks.cpp match/player_ctrl.h
    characters/character_life.cpp match/character_spawn_controller.h
    characters/character_life.cpp match/game_scene.h
    characters/fighter_search.cpp match/character_spawn_controller.h
    characters/roster/doori.cpp match/controls/joystick.h
    characters/roster/horbee.cpp match/character_spawn_controller.h
    # The info panels turn with the match camera and hide while the match is not in play.
    characters/panel/billboard_object.cpp match/game_scene.h
    characters/panel/char_info_panel.cpp match/game_scene.h)

# The position of a floor in the order, or -1 for a header of no floor of ours.
function(floor_rank floor result)
    list(FIND floors ${floor} rank)
    set(${result} ${rank} PARENT_SCOPE)
endfunction()

# Whether the given source may include the given header from a floor above its own.
function(is_listed source header result)
    set(listed FALSE)
    set(pairs ${upward_includes})
    while(pairs)
        list(POP_FRONT pairs listed_source listed_header)
        if(listed_source STREQUAL source AND listed_header STREQUAL header)
            set(listed TRUE)
        endif()
    endwhile()
    set(${result} ${listed} PARENT_SCOPE)
endfunction()

function(check_file file)
    file(RELATIVE_PATH path ${src} ${file})
    string(REGEX MATCH "^[^/]+" floor ${path})
    floor_rank(${floor} own_rank)
    file(STRINGS ${file} includes REGEX "^ *# *include")
    foreach(include IN LISTS includes)
        if(include MATCHES "^#include <[a-z_]+>$")
            continue()  # Only the standard library's headers have neither a folder nor a suffix.
        endif()
        if(floor STREQUAL "platform" AND include MATCHES "^#include <")
            continue()  # The engine alone wraps the libraries.
        endif()
        if(NOT include MATCHES "^#include \"(([a-z_]+)/[^\"]+)\"$")
            message(SEND_ERROR "src/${path} must not have ${include}")
            continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        floor_rank(${CMAKE_MATCH_2} rank)
        is_listed(${path} ${header} listed)
        if(rank EQUAL -1 OR (rank GREATER own_rank AND NOT listed))
            message(SEND_ERROR "src/${path} must not have ${include}")
        endif()
    endforeach()
endfunction()

foreach(floor IN LISTS floors)
    file(GLOB_RECURSE files ${src}/${floor}/*.h ${src}/${floor}/*.cpp)
    if(NOT files)
        message(SEND_ERROR "src/${floor} has no sources")
    endif()
    foreach(file IN LISTS files)
        check_file(${file})
    endforeach()
endforeach()

# A place that no longer calls upward leaves the list, so that the list stays a true one.
set(pairs ${upward_includes})
while(pairs)
    list(POP_FRONT pairs source header)
    if(source MATCHES "\\.h$")
        message(SEND_ERROR "src/${source} is a header, and a header never reaches upward")
    elseif(NOT EXISTS ${src}/${source})
        message(SEND_ERROR "src/${source}, listed as calling upward, does not exist")
    else()
        file(STRINGS ${src}/${source} found REGEX "^#include \"${header}\"$")
        if(NOT found)
            message(SEND_ERROR "src/${source} no longer includes ${header}: take it off the list")
        endif()
    endif()
endwhile()
