# halvex_add_qml_module(<target> URI <Halvex.Feature>
#                       [QML_FILES <files...>] [SINGLETONS <qml files...>]
#                       [SOURCES <files...>] [RESOURCES <files...>] [IMPORTS <uris...>]
#                       [LIBS <targets...>])
#
# One QML module per feature folder: a shared library whose C++ types register
# themselves (QML_ELEMENT / QML_SINGLETON in their headers) when it loads, with
# its QML files and resources under qrc:/halvex/qml/<Uri as path>/. No plugin:
# programs link the library (halvex_app links every module) and give their
# engine the import path of app/ui/qml_modules.h.
function(halvex_add_qml_module target)
  cmake_parse_arguments(ARG "" "URI" "QML_FILES;SINGLETONS;SOURCES;RESOURCES;IMPORTS;LIBS" ${ARGN})
  qt_add_library(${target} SHARED)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  if(ARG_SINGLETONS)
    set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endif()
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /halvex/qml
    NO_PLUGIN
    IMPORTS ${ARG_IMPORTS}
    QML_FILES ${ARG_QML_FILES} ${ARG_SINGLETONS}
    SOURCES ${ARG_SOURCES}
    RESOURCES ${ARG_RESOURCES}
  )
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  # The C++ that qmlcachegen writes for each QML file is Qt's code, not ours:
  # it does not meet the project's warning set (-Wshadow and others).
  foreach(qml IN LISTS ARG_QML_FILES ARG_SINGLETONS)
    get_filename_component(stem "${qml}" NAME_WE)
    get_filename_component(folder "${qml}" DIRECTORY)
    if(folder)
      string(REPLACE "/" "_" folder "${folder}")
      set(stem "${folder}_${stem}")
    endif()
    set_source_files_properties(
      "${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/${target}_${stem}_qml.cpp"
      TARGET_DIRECTORY ${target}
      PROPERTIES COMPILE_OPTIONS "-w")
  endforeach()
endfunction()
