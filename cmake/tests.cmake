# The functions that the CMakeLists.txt of tests call.

find_package(GTest REQUIRED)
include(GoogleTest)

# Test code does little work of its own and is slow to optimise.
set(TORVANE_TEST_OPTIONS -O0)

torvane_precompile(test_headers ${TORVANE_STANDARD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_compile_options(test_headers PRIVATE ${TORVANE_TEST_OPTIONS})
target_link_libraries(test_headers PRIVATE GTest::gmock)

function(torvane_configure_test target)
    torvane_configure(${target} ${ARGN} HEADERS test_headers)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${target} PRIVATE ${TORVANE_TEST_OPTIONS})
    target_link_libraries(${target} PUBLIC GTest::gmock)
endfunction()

# torvane_test_support(NAME [LINKS libraries] [LOADS libraries]): this folder as a library for tests to link.
function(torvane_test_support name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(lib${name} STATIC ${sources})
    set_target_properties(lib${name} PROPERTIES OUTPUT_NAME ${name})
    torvane_configure_test(lib${name} ${ARGN})
endfunction()

# torvane_test(NAME [LINKS libraries] [LOADS libraries] [USES outside targets]): this folder as the program NAME_test.
# It stands in the program directory, so that it finds libraries and data as the real program does.
function(torvane_test name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_test ${sources})
    torvane_configure_test(${name}_test ${ARGN})
    target_link_libraries(${name}_test PRIVATE libsandbox)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
