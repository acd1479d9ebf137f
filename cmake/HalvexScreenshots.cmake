# halvex_add_screenshots(<group> CASES <case.qml...> [TEXTS <table.json> | LANGUAGE <code>])
#
# One ctest per case (labels `ui` and `screenshot`): halvex_screenshot renders
# the case on the offscreen platform with the software renderer and writes
# build/<preset>/screenshots/<group>/<case>.png. A case is a QML file whose
# root item has the image's size and shows its widget with fixed inputs
# (no running animations, no clock). TEXTS gives the labels a translation
# table (JSON, key to text); LANGUAGE the program's compiled tables in that
# language, for the labels and qsTrId. `tools/screenshot` runs every case and
# lists the images.
function(halvex_add_screenshots group)
  cmake_parse_arguments(ARG "" "TEXTS;LANGUAGE" "CASES" ${ARGN})
  if(ARG_TEXTS AND ARG_LANGUAGE)
    message(FATAL_ERROR "halvex_add_screenshots(${group}): TEXTS or LANGUAGE, not both")
  endif()
  set(folder "${CMAKE_BINARY_DIR}/screenshots/${group}")
  file(MAKE_DIRECTORY "${folder}")
  foreach(case IN LISTS ARG_CASES)
    get_filename_component(stem "${case}" NAME_WE)
    set(command $<TARGET_FILE:halvex_screenshot> "${CMAKE_CURRENT_SOURCE_DIR}/${case}" "${folder}/${stem}.png")
    if(ARG_TEXTS)
      list(APPEND command --texts "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_TEXTS}")
    elseif(ARG_LANGUAGE)
      list(APPEND command --language "${ARG_LANGUAGE}")
    endif()
    add_test(NAME screenshot.${group}.${stem} COMMAND ${command})
    # Every case, for the check that each registered screen has one.
    set_property(GLOBAL APPEND PROPERTY HALVEX_SCREENSHOT_CASES "${case}")
    # And for the all-languages runs: each case once, under the first group
    # that has it, without the group's language ("sessions_de" is "sessions").
    get_property(claimed GLOBAL PROPERTY HALVEX_SWEEP_CLAIMED)
    if(NOT "${CMAKE_CURRENT_SOURCE_DIR}/${case}" IN_LIST claimed)
      string(REGEX REPLACE "_(en|de|zh)$" "" sweep "${group}")
      set_property(GLOBAL APPEND PROPERTY HALVEX_SWEEP_CLAIMED "${CMAKE_CURRENT_SOURCE_DIR}/${case}")
      get_property(sweeps GLOBAL PROPERTY HALVEX_SWEEPS)
      if(NOT sweep IN_LIST sweeps)
        set_property(GLOBAL APPEND PROPERTY HALVEX_SWEEPS "${sweep}")
      endif()
      set_property(GLOBAL APPEND PROPERTY HALVEX_SWEEP_${sweep} "${CMAKE_CURRENT_SOURCE_DIR}/${case}")
    endif()
    set_tests_properties(screenshot.${group}.${stem} PROPERTIES LABELS "ui;screenshot" TIMEOUT 60)
  endforeach()
endfunction()

# halvex_add_screenshot_sweeps(SIZE <W>x<H> LANGUAGES <code...>)
#
# Every case of halvex_add_screenshots once more, in each language at one
# window size (the case's root item takes the window's size), with every
# visible text checked to fit its box, its clip and the window
# (tests/ui/text_fit_check.h). One ctest per group and language, its cases
# drawn by one process: screenshot.all_<code>.<group> writes
# build/<preset>/screenshots/all_<code>/<group>/<case>.png. Call it after the
# last halvex_add_screenshots.
function(halvex_add_screenshot_sweeps)
  cmake_parse_arguments(ARG "" "SIZE" "LANGUAGES" ${ARGN})
  get_property(sweeps GLOBAL PROPERTY HALVEX_SWEEPS)
  foreach(sweep IN LISTS sweeps)
    get_property(cases GLOBAL PROPERTY HALVEX_SWEEP_${sweep})
    set(stems)
    foreach(case IN LISTS cases)
      get_filename_component(stem "${case}" NAME_WE)
      if(stem IN_LIST stems)
        message(FATAL_ERROR "halvex_add_screenshot_sweeps: two cases named ${stem} in the group ${sweep}")
      endif()
      list(APPEND stems "${stem}")
    endforeach()
    foreach(language IN LISTS ARG_LANGUAGES)
      set(folder "${CMAKE_BINARY_DIR}/screenshots/all_${language}/${sweep}")
      file(MAKE_DIRECTORY "${folder}")
      add_test(NAME screenshot.all_${language}.${sweep}
        COMMAND $<TARGET_FILE:halvex_screenshot> --language ${language} --size ${ARG_SIZE} --out "${folder}" ${cases})
      set_tests_properties(screenshot.all_${language}.${sweep} PROPERTIES LABELS "ui;screenshot" TIMEOUT 300)
    endforeach()
  endforeach()
endfunction()
