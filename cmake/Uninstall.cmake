# Removes what `cmake --install` copied from this build, as its manifest lists it:
#
#   cmake -DMANIFEST=build/install_manifest.txt -P cmake/Uninstall.cmake
#
# The library and the settings are the user's work, not the program's, and stay.
if(NOT DEFINED MANIFEST OR NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing was installed from this build folder: ${MANIFEST} is missing.")
endif()

file(STRINGS "${MANIFEST}" installed)
foreach(file IN LISTS installed)
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
        file(REMOVE "${file}")
        message(STATUS "Removed ${file}")
    endif()
    # The program's own data folder goes as it empties; folders that it shares with others stay.
    get_filename_component(folder "${file}" DIRECTORY)
    while(folder MATCHES "/share/drovik(/|$)")
        file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
        if(left OR NOT IS_DIRECTORY "${folder}")
            break()
        endif()
        file(REMOVE_RECURSE "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
file(REMOVE "${MANIFEST}")
