# Checks what each floor of src/ includes. Run as: cmake -P tests/include_rules.cmake
cmake_minimum_required(VERSION 3.25)
cmake_path(SET src NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)

function(check_floor floor allowed)
    file(GLOB_RECURSE files ${src}/${floor}/*.h ${src}/${floor}/*.cpp)
    if(NOT files)
        message(SEND_ERROR "src/${floor} has no sources")
    endif()
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^ *# *include")
        foreach(include IN LISTS includes)
            if(NOT include MATCHES "^#include (${allowed})")
                message(SEND_ERROR "${file} must not have ${include}")
            endif()
        endforeach()
    endforeach()
endfunction()

# Only the standard library's headers have neither a folder nor a suffix.
set(standard "<[a-z_]+>")
set(game_floors core data characters match lobby)
list(JOIN game_floors "|" game)

check_floor(platform "<|\"platform/")
foreach(floor IN LISTS game_floors)
    check_floor(${floor} "${standard}|\"(platform|${game})/")
endforeach()
check_floor(content "${standard}|\"(platform|${game}|content)/")
