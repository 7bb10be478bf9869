# How a folder becomes a target. Every target takes all the sources below its folder.

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without time stamps ccache can reuse the precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fpch-instantiate-templates)
endif()

# A header is taken from its precompiled form alone. The usual second option, which includes it again, names it by its
# path in this build folder, which would keep each clone from sharing the compiler cache.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

# A target that makes a precompiled header for others, with the checksum of it that the compiler cache reads.
function(drovik_make_precompiled_header target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    if(CMAKE_CXX_COMPILER_LAUNCHER)
        set_target_properties(${target} PROPERTIES
            CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/precompiled-sum;${CMAKE_CXX_COMPILER_LAUNCHER}")
    endif()
endfunction()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(drovik_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
set_target_properties(drovik_precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(drovik_precompiled PRIVATE Qt6::Gui QCoro6::Core)
drovik_make_precompiled_header(drovik_precompiled ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

function(drovik_glob result)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(drovik_use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM drovik_precompiled)
    # Executables default to -fPIE, which a header precompiled with -fPIC refuses.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${target} PRIVATE -fPIC)
    endif()
endfunction()

# A layer of the application. Files in any `resources` folder below it are compiled in under their path from src/:
# src/State/Chat/resources/prompt.txt is ":/State/Chat/resources/prompt.txt".
function(drovik_add_library target)
    drovik_glob(sources *.cpp *.h)
    list(REMOVE_ITEM sources main.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
    drovik_use_precompiled_header(${target})
    # AUTOMOC watches only the files it has seen before, and would miss a header that the glob has just found.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)

    drovik_glob(resources *)
    list(FILTER resources INCLUDE REGEX "(^|/)resources/")
    if(resources)
        cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME layer)
        qt_add_resources(${target} ${target}_files PREFIX /${layer} FILES ${resources})
    endif()
endfunction()

# A layer that is also a QML module. Link `<target>plugin` and import it with Q_IMPORT_QML_PLUGIN.
function(drovik_add_qml_module target uri)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINK;DEPENDENCIES")
    drovik_add_library(${target} Qt6::Quick ${arg_LINK})

    # The generated type registration includes each header by its bare name.
    drovik_glob(headers *.h)
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    drovik_glob(qml_files *.qml)
    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_LINT
        QML_FILES ${qml_files} DEPENDENCIES QtQuick ${arg_DEPENDENCIES})
endfunction()

function(drovik_add_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    drovik_use_precompiled_header(${target})
endfunction()
