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
    set_tests_properties(screenshot.${group}.${stem} PROPERTIES LABELS "ui;screenshot" TIMEOUT 60)
  endforeach()
endfunction()
