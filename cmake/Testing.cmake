# Test helpers shared by tests/ and by the backends' own test folders. Labels
# let CTest run one group at a time (ctest -L unit, -L seam, -L widget,
# -L e2e).
find_package(GTest REQUIRED)
include(GoogleTest)

# wirecube_add_test(<name> LABEL <label> SOURCES <files...> LIBS <libs...>)
function(wirecube_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main wirecube_flags)
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()

# wirecube_add_seam_suite(<backend> SOURCES <driver sources...> LIBS <libs...>
#                         [PROPERTIES <test properties...>])
# The backend conformance suite, written once in tests/seam, built for one
# backend with that backend's driver.
function(wirecube_add_seam_suite backend)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  file(GLOB suite CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/seam/*_test.cpp")
  set(name seam_tests_${backend})
  add_executable(${name} ${suite} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock wirecube_flags)
  gtest_discover_tests(${name} TEST_PREFIX "${backend}." PROPERTIES LABELS seam ${ARG_PROPERTIES}
                       DISCOVERY_TIMEOUT 60)
endfunction()
