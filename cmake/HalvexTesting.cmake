# halvex_add_test(<name> LABEL <area> [OWN_MAIN] SOURCES <files...> LIBS <targets...>)
#
# Builds one GoogleTest program and registers each of its tests with ctest under
# the area's label, so that `ctest -L <area>` runs one area alone. OWN_MAIN: one
# of the sources has the main function (Qt tests create their application there).
function(halvex_add_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "halvex_add_test(${name}): LABEL is required")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  endif()
  # The shared helpers under tests/support (checkout paths, fixtures).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()
