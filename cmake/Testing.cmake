# Test helpers shared by tests/ and by the backends' own test folders. Labels
# let CTest run one group at a time (ctest -L unit, -L seam, -L widget,
# -L e2e).
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest is installed for the target: Debian's sources are built
  # with the cross compiler.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Everything the unit tests (ctest -L unit) need, and no window system:
# cmake --build DIR --target wirecube_unit_tests.
add_custom_target(wirecube_unit_tests)

# wirecube_add_skipped_test(<name> <reason> [LABELS <labels...>] [PROPERTIES <properties...>])
# One test that stands for tests this build cannot run: CTest reports it as
# skipped, with the reason in its output.
function(wirecube_add_skipped_test name reason)
  cmake_parse_arguments(ARG "" "" "LABELS;PROPERTIES" ${ARGN})
  add_test(NAME ${name} COMMAND "${CMAKE_COMMAND}" -E echo "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES ${ARG_PROPERTIES} SKIP_REGULAR_EXPRESSION "skipped: ")
  set_property(TEST ${name} APPEND PROPERTY LABELS ${ARG_LABELS})
endfunction()

# wirecube_discover_tests(<target> [PREFIX <prefix>] [PROPERTIES <properties...>])
# Registers a GoogleTest executable's tests with CTest, each on its own.
# Where this build's programs cannot run (a toolchain sets
# WIRECUBE_CANNOT_RUN_TESTS to the reason), one test stands for them all and
# is reported as skipped, with that reason.
function(wirecube_discover_tests target)
  cmake_parse_arguments(ARG "" "PREFIX" "PROPERTIES" ${ARGN})
  if(WIRECUBE_CANNOT_RUN_TESTS)
    wirecube_add_skipped_test(${ARG_PREFIX}${target} "${WIRECUBE_CANNOT_RUN_TESTS}" PROPERTIES ${ARG_PROPERTIES})
    return()
  endif()
  # Under an emulator the first run also makes its environment (a Wine
  # prefix), which takes a while; and a cross build runs nothing while it
  # builds: its tests are listed when CTest runs them.
  set(mode POST_BUILD)
  if(CMAKE_CROSSCOMPILING)
    set(mode PRE_TEST)
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${ARG_PREFIX}" PROPERTIES ${ARG_PROPERTIES} DISCOVERY_TIMEOUT 300
    DISCOVERY_MODE ${mode})
endfunction()

# wirecube_add_test(<name> LABEL <label> SOURCES <files...> LIBS <libs...>)
function(wirecube_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main wirecube_flags)
  wirecube_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL})
  if(ARG_LABEL STREQUAL "unit")
    add_dependencies(wirecube_unit_tests ${name})
  endif()
endfunction()

# wirecube_add_seam_suite(<backend> SOURCES <driver sources...> LIBS <libs...>
#                         [PROPERTIES <test properties...>])
# The backend conformance suite, written once in tests/seam, built for one
# backend with that backend's driver.
function(wirecube_add_seam_suite backend)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  file(GLOB suite CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/seam/*_test.cpp")
  set(name seam_tests_${backend})
  add_executable(${name} ${suite} "${PROJECT_SOURCE_DIR}/tests/seam/SeamTest.cpp" ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock wirecube_flags)
  wirecube_discover_tests(${name} PREFIX "${backend}." PROPERTIES LABELS seam ${ARG_PROPERTIES})
endfunction()
