# The layer graph of the core libraries, checked when the project is configured.
#
# Each core library says, in its own CMakeLists.txt and right after its
# add_library, which core libraries it may link (by area, the library being
# halvex_<area>):
#
#     halvex_layer(store MAY_LINK model)
#
# When the whole project has been read, every library defined under the layer
# root (src/core) is checked: each of its links (PUBLIC, PRIVATE or INTERFACE)
# to another library of this project must be one it declared, and a library
# that declared nothing stops the configuration too. Links to imported
# libraries (system packages such as SQLiteCpp or nlohmann_json) are not part
# of the graph.
#
# A library may also keep headers to itself:
#
#     halvex_layer(telemetry MAY_LINK model catalog PRIVATE_HEADERS telemetry_parser.h)
#
# Such a header (named from the library's folder, included as
# "<area>/<header>") may be included only by the files of the library's own
# folder and of its tests' folder (the same path under the tests root given to
# halvex_check_layers_under). Every header and source file under the scanned
# folders is read when configuring; an include from anywhere else stops the
# configuration, naming the file.

# Registers the calling library's allowed links and private headers. Call
# once per library.
function(halvex_layer area)
  cmake_parse_arguments(ARG "" "" "MAY_LINK;PRIVATE_HEADERS" ${ARGN})
  set(target halvex_${area})
  if(NOT TARGET ${target})
    message(FATAL_ERROR "halvex_layer(${area}): define ${target} before declaring its links")
  endif()
  get_property(declared GLOBAL PROPERTY HALVEX_LAYER_DECLARED)
  if(${target} IN_LIST declared)
    message(FATAL_ERROR "halvex_layer(${area}): ${target} declared twice")
  endif()
  set(allowed "")
  foreach(other IN LISTS ARG_MAY_LINK)
    list(APPEND allowed halvex_${other})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY HALVEX_LAYER_DECLARED ${target})
  set_property(GLOBAL PROPERTY HALVEX_LAYER_ALLOWS_${target} "${allowed}")
  set_property(GLOBAL PROPERTY HALVEX_LAYER_DIR_${target} "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL PROPERTY HALVEX_LAYER_PRIVATE_${target} "${ARG_PRIVATE_HEADERS}")
endfunction()

# The libraries defined in `dir` and the folders below it.
function(_halvex_layer_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED|OBJECT|MODULE|INTERFACE)_LIBRARY$")
      list(APPEND found ${target})
    endif()
  endforeach()
  foreach(sub IN LISTS subdirs)
    _halvex_layer_targets("${sub}" below)
    list(APPEND found ${below})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The project library a link item names (an alias resolved), or "" for an
# imported library, a linker flag or anything else outside the project.
function(_halvex_layer_link_target item out)
  set(${out} "" PARENT_SCOPE)
  string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
  if(NOT TARGET "${item}")
    return()
  endif()
  get_target_property(aliased "${item}" ALIASED_TARGET)
  if(aliased)
    set(item "${aliased}")
  endif()
  get_target_property(imported "${item}" IMPORTED)
  if(NOT imported)
    set(${out} "${item}" PARENT_SCOPE)
  endif()
endfunction()

function(_halvex_check_layers root)
  _halvex_layer_targets("${root}" libraries)
  get_property(declared GLOBAL PROPERTY HALVEX_LAYER_DECLARED)
  set(errors "")
  foreach(target IN LISTS declared)
    get_property(allowed GLOBAL PROPERTY HALVEX_LAYER_ALLOWS_${target})
    foreach(other IN LISTS allowed)
      if(NOT TARGET ${other})
        list(APPEND errors "${target} declares ${other}, which no CMakeLists.txt defines")
      endif()
    endforeach()
  endforeach()
  foreach(target IN LISTS libraries)
    if(NOT target IN_LIST declared)
      list(APPEND errors "${target} declares no links: add halvex_layer(<area> MAY_LINK ...) after its add_library")
      continue()
    endif()
    get_property(allowed GLOBAL PROPERTY HALVEX_LAYER_ALLOWS_${target})
    get_target_property(type ${target} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    set(linkedTargets "")
    foreach(item IN LISTS links)
      _halvex_layer_link_target("${item}" linked)
      if(linked AND NOT linked STREQUAL target)
        list(APPEND linkedTargets ${linked})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES linkedTargets)
    foreach(linked IN LISTS linkedTargets)
      if(NOT linked IN_LIST allowed)
        list(APPEND errors "${target} may not link ${linked} (it declares: ${allowed})")
      endif()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Link outside the layer graph:\n  ${text}")
  endif()
endfunction()

# The private headers' includes from outside their library and its tests.
# `tests` is the tests root (a library in <root>/<path> has its tests in
# <tests>/<path>); `scan` the folders whose files are read.
function(_halvex_check_private_headers root tests scan)
  get_property(declared GLOBAL PROPERTY HALVEX_LAYER_DECLARED)
  set(names "")
  foreach(target IN LISTS declared)
    get_property(headers GLOBAL PROPERTY HALVEX_LAYER_PRIVATE_${target})
    if(NOT headers)
      continue()
    endif()
    get_property(dir GLOBAL PROPERTY HALVEX_LAYER_DIR_${target})
    file(RELATIVE_PATH area "${root}" "${dir}")
    foreach(header IN LISTS headers)
      if(NOT EXISTS "${dir}/${header}")
        message(FATAL_ERROR "${target} declares the private header ${header}, which ${dir} does not hold")
      endif()
      set(name "${area}/${header}")
      list(APPEND names "${name}")
      set(owner_${name} "${dir}")
      if(tests)
        set(tests_${name} "${tests}/${area}")
      else()
        set(tests_${name} "${dir}")
      endif()
    endforeach()
  endforeach()
  if(NOT names)
    return()
  endif()

  set(alternatives "")
  foreach(name IN LISTS names)
    string(REGEX REPLACE "([][.+*?()^$|\\])" "\\\\\\1" escaped "${name}")
    list(APPEND alternatives "${escaped}")
  endforeach()
  list(JOIN alternatives "|" alternatives)
  set(include_regex "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?(${alternatives})[>\"]")

  set(files "")
  foreach(folder IN LISTS scan)
    file(GLOB_RECURSE found "${folder}/*.h" "${folder}/*.hpp" "${folder}/*.cpp" "${folder}/*.cc")
    list(APPEND files ${found})
  endforeach()
  list(REMOVE_DUPLICATES files)

  set(errors "")
  foreach(source IN LISTS files)
    file(STRINGS "${source}" lines REGEX "${include_regex}")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "${include_regex}" matched "${line}")
      set(name "${CMAKE_MATCH_2}")
      string(FIND "${source}" "${owner_${name}}/" in_owner)
      string(FIND "${source}" "${tests_${name}}/" in_tests)
      if(NOT in_owner EQUAL 0 AND NOT in_tests EQUAL 0)
        file(RELATIVE_PATH shown "${CMAKE_SOURCE_DIR}" "${source}")
        file(RELATIVE_PATH owner "${CMAKE_SOURCE_DIR}" "${owner_${name}}")
        file(RELATIVE_PATH owner_tests "${CMAKE_SOURCE_DIR}" "${tests_${name}}")
        list(APPEND errors "${shown} includes ${name}, private to ${owner} and ${owner_tests}")
      endif()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Include of a private header:\n  ${text}")
  endif()
endfunction()

# Checks every library defined under `root` once the whole project is read:
# its links, and the includes of its private headers in the files under the
# SCAN folders (its tests lie under TESTS, in the same path as under `root`).
function(halvex_check_layers_under root)
  cmake_parse_arguments(ARG "" "TESTS" "SCAN" ${ARGN})
  # The arguments are bound now; a deferred call's arguments are read when it runs.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _halvex_check_layers [[${root}]])")
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _halvex_check_private_headers [[${root}]] [[${ARG_TESTS}]] [[${ARG_SCAN}]])")
endfunction()
