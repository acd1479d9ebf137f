# The layer order of the app library's folders, checked when the project is
# configured.
#
# The app is one library, so its layers are its folders (src/app/<folder>)
# and a folder's links are its includes: a source file may include another
# folder's header ("app/<folder>/...") only when that folder sits in the same
# layer or one below. The files directly under the root (logging.h) are
# below every layer. The order is given bottom first, one argument per layer,
# its folders separated by commas:
#
#     halvex_app_layers(${CMAKE_CURRENT_SOURCE_DIR}
#       LAYERS platform services,text live,audio controllers ...)
#
# A folder in no layer, an include of a folder in no layer and an include
# from a lower layer into a higher one stop the configuration, each named.
# The scan runs at every configure (a new file re-runs it; CI configures
# from scratch).

function(halvex_app_layers root)
  cmake_parse_arguments(ARG "" "" "LAYERS" ${ARGN})
  set(level 0)
  set(known "")
  foreach(layer IN LISTS ARG_LAYERS)
    math(EXPR level "${level} + 1")
    string(REPLACE "," ";" folders "${layer}")
    foreach(folder IN LISTS folders)
      if(folder IN_LIST known)
        message(FATAL_ERROR "halvex_app_layers: the folder ${folder} is in two layers")
      endif()
      list(APPEND known ${folder})
      set(level_${folder} ${level})
    endforeach()
  endforeach()

  set(errors "")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${root}" CONFIGURE_DEPENDS "${root}/*")
  foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY "${root}/${entry}")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/${entry}/*.h" "${root}/${entry}/*.cpp")
    if(NOT sources)
      continue() # QML, icons and sounds only
    endif()
    if(NOT DEFINED level_${entry})
      list(APPEND errors "src/app/${entry} is in no layer: add it to halvex_app_layers")
      continue()
    endif()
    foreach(source IN LISTS sources)
      file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/[a-z_0-9]+/")
      file(RELATIVE_PATH shown "${root}" "${source}")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"app/([a-z_0-9]+)/.*$" "\\1" other "${line}")
        if(other STREQUAL entry)
          continue()
        endif()
        if(NOT DEFINED level_${other})
          list(APPEND errors "src/app/${shown} includes app/${other}, which is in no layer")
        elseif(level_${other} GREATER level_${entry})
          list(APPEND errors "src/app/${shown} may not include app/${other}: ${entry} is below ${other}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Include outside the app's layer order:\n  ${text}")
  endif()
endfunction()
