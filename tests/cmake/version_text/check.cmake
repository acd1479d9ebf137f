# Runs halvex_version_text on VERSION and BUILD and compares with EXPECTED
# (cmake -P); a refused build number fails the script.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HalvexVersion.cmake)
halvex_version_text(text "${VERSION}" "${BUILD}")
if(NOT text STREQUAL EXPECTED)
  message(FATAL_ERROR "version text \"${text}\", expected \"${EXPECTED}\"")
endif()
