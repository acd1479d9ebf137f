# halvex_add_test(<name> LABEL <area> [OWN_MAIN] SOURCES <files...>
#                  [SEPARATE <files...>] LIBS <targets...>)
#
# Builds one GoogleTest program and registers each of its tests with ctest under
# the area's label, so that `ctest -L <area>` runs one area alone. OWN_MAIN: one
# of the sources has the main function (Qt tests create their application there).
#
# With HALVEX_UNITY_BUILD (on by default) the SOURCES are compiled eight to a
# translation unit, which parses the test framework and Qt headers once per
# batch instead of once per file. SEPARATE sources are compiled on their own:
# their file-local helpers or fixtures share a name with another file's, which
# one batch cannot hold. A new test file whose helpers clash in a batch goes
# there too (or renames its helpers).
function(halvex_add_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "LABEL" "SOURCES;SEPARATE;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "halvex_add_test(${name}): LABEL is required")
  endif()
  add_executable(${name} ${ARG_SOURCES} ${ARG_SEPARATE})
  if(ARG_SEPARATE)
    set_source_files_properties(${ARG_SEPARATE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  endif()
  # The shared helpers under tests/support (checkout paths, fixtures).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(HALVEX_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()
