# The program's version text: the project version, and "+<build number>" when
# a release build sets HALVEX_BUILD_NUMBER. A local build has none, so the
# self-updater's rule makes no decision for it (a developer's build is never
# told that it is behind). A build number that is not a whole number stops
# the configuration.
function(halvex_version_text out version build)
  if(build STREQUAL "")
    set(${out} "${version}" PARENT_SCOPE)
  elseif(build MATCHES "^[0-9]+$")
    set(${out} "${version}+${build}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "HALVEX_BUILD_NUMBER must be a whole number, not \"${build}\"")
  endif()
endfunction()

# The program's version: declares the build setting HALVEX_BUILD_NUMBER and
# sets HALVEX_VERSION_TEXT from the project's version and it, in the caller's
# scope (the top-level CMakeLists.txt).
macro(halvex_program_version)
  set(HALVEX_BUILD_NUMBER "" CACHE STRING "The release's build number, a whole number; empty for a local build")
  halvex_version_text(HALVEX_VERSION_TEXT "${PROJECT_VERSION}" "${HALVEX_BUILD_NUMBER}")
endmacro()

# Gives `target` the version text as HALVEX_VERSION, the way the program
# reads it (--version, the application version).
function(halvex_target_version target)
  target_compile_definitions(${target} PRIVATE HALVEX_VERSION="${HALVEX_VERSION_TEXT}")
endfunction()
