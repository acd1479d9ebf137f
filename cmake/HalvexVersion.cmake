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
