# The functions that the CMakeLists.txt of libraries, programs and data call. The library NAME is the target libNAME.

# All that a run needs, without the tests.
add_custom_target(product)

# Adds every folder that matches a pattern and has a CMakeLists.txt.
function(torvane_add_folders)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
    file(GLOB lists CONFIGURE_DEPENDS ${patterns})
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Makes a target whose precompiled headers others reuse.
function(torvane_precompile target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

set(TORVANE_STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector>)
torvane_precompile(standard_headers ${TORVANE_STANDARD_HEADERS})

# What all of our targets share. LINKS names our libraries, LOADS those loaded by name, and USES outside targets.
function(torvane_configure target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS" "LINKS;LOADS;USES")
    list(TRANSFORM arg_LINKS PREPEND lib)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
    foreach(library IN LISTS arg_LOADS)
        add_dependencies(${target} lib${library})
    endforeach()
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL ""
        LIBRARY_OUTPUT_DIRECTORY ${TORVANE_PROGRAM_DIR} RUNTIME_OUTPUT_DIRECTORY ${TORVANE_PROGRAM_DIR})
    get_target_property(type ${target} TYPE)
    if(TORVANE_SANITIZE AND type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.cpp)
    endif()
    if(NOT arg_HEADERS)
        set(arg_HEADERS standard_headers)
    endif()
    if(TORVANE_PRECOMPILE)
        target_precompile_headers(${target} REUSE_FROM ${arg_HEADERS})
    endif()
endfunction()

# torvane_library(NAME [LINKS libraries] [USES outside targets] [HEADERS precompiled set])
# A shared library of every source file below this folder, but for main.cpp and the resources*.cpp, which go into the
# resource library. A folder of headers alone gives an interface library.
function(torvane_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/(main|resources[^/]*)\\.cpp$")
    if(NOT sources)
        cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS" "LINKS;USES")
        list(TRANSFORM arg_LINKS PREPEND lib)
        add_library(lib${name} INTERFACE)
        target_link_libraries(lib${name} INTERFACE ${arg_LINKS})
        return()
    endif()
    add_library(lib${name} SHARED ${sources})
    set_target_properties(lib${name} PROPERTIES OUTPUT_NAME ${name})
    torvane_configure(lib${name} ${ARGN})
    if(NOT TORVANE_SANITIZE)
        target_link_options(lib${name} PRIVATE LINKER:--no-undefined)
    endif()
    if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/src/platform/[^/]+$")
        configure_file(${PROJECT_SOURCE_DIR}/cmake/package_version.cpp.in package_version.cpp)
        target_sources(lib${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/package_version.cpp)
        target_link_libraries(lib${name} PRIVATE libmodules)
    endif()
    add_dependencies(product lib${name})
    install(TARGETS lib${name} DESTINATION ${TORVANE_INSTALL_DIR})
endfunction()

# torvane_program(NAME [LINKS libraries] [LOADS libraries]): a program made of this folder's main.cpp.
function(torvane_program name)
    add_executable(${name} main.cpp)
    torvane_configure(${name} ${ARGN})
    add_dependencies(product ${name})
    install(TARGETS ${name} DESTINATION ${TORVANE_INSTALL_DIR})
endfunction()

# The resource library gathers the strings, menus and dialog templates that each library keeps in its own folder.
function(torvane_add_resource_library)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/resources*.cpp)
    target_sources(libresource PRIVATE ${sources})
endfunction()

# Everything that ships beside the programs. A folder of data/ adds its own target to this one.
add_custom_target(data ALL)
add_dependencies(product data)

# torvane_data(NAME DESTINATION folder FILES patterns): copies files of this folder into the program directory, as the
# target data_NAME.
function(torvane_data name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION" "FILES")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FILES})
    foreach(file IN LISTS files)
        cmake_path(SET copy NORMALIZE ${TORVANE_PROGRAM_DIR}/${arg_DESTINATION}/${file})
        add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMENT "Copying ${file}"
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${copy})
        list(APPEND copies ${copy})
        get_filename_component(folder ${file} DIRECTORY)
        install(FILES ${file} DESTINATION ${TORVANE_INSTALL_DIR}/${arg_DESTINATION}/${folder})
    endforeach()
    add_custom_target(data_${name} DEPENDS ${copies})
    add_dependencies(data data_${name})
endfunction()
