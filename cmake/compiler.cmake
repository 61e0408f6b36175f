# The language, the warnings and the way that everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Programs are compiled like libraries, so that all can share one precompiled header. Angles are compared exactly, so
# the compiler may not fuse floating-point operations.
add_compile_options(-fPIC -fno-semantic-interposition -ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string, std::vector and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread -Wno-stringop-overflow
                        -Wno-array-bounds)
else()
    # C linkage only gives a function a plain name to be found by; its callers are all C++.
    add_compile_options(-Wno-return-type-c-linkage -Wno-missing-designated-field-initializers)
    # The standard library of GCC 12 calls one of its own deprecated functions.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(TORVANE_SANITIZE)
    add_compile_options(-Og -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O2)
endif()

if(TORVANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(TORVANE_MOLD mold)
if(TORVANE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(TORVANE_CCACHE ccache)
if(TORVANE_CCACHE)
    # With relative paths, all checkouts on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${TORVANE_CCACHE})
endif()

# The program directory holds everything that a run needs, and can be moved as a whole.
set(TORVANE_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(TORVANE_INSTALL_DIR lib/torvane)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH $ORIGIN)
