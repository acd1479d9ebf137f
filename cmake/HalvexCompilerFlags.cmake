# Warnings and sanitizers for every target the project itself defines.
# Third-party code comes from system packages and is not compiled here.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(HALVEX_WERROR)
  add_compile_options(-Werror)
endif()

# Paths into the checkout are written relative to it in the debug
# information and in __FILE__, so that nothing the compiler writes names the
# folder: another checkout of the same commit (CI's clone) builds the same
# objects, and the compiler cache (set up by tools/build-env) hits for it.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")

# Debian's compiler links with --as-needed, except when a sanitizer is on: then
# a library nothing calls into stays linked in the test build and is dropped
# from the release build. Every build links the same way, so the tests see
# what the program gets.
add_link_options(LINKER:--as-needed)

if(HALVEX_SANITIZE)
  set(HALVEX_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${HALVEX_SANITIZER_FLAGS})
  add_link_options(${HALVEX_SANITIZER_FLAGS})
endif()

# The tsan preset: ThreadSanitizer cannot run beside AddressSanitizer, so it
# has its own build folder and only the concurrency tests are built there.
# Qt and SQLite come uninstrumented from the system; see tests/concurrency.
if(HALVEX_TSAN)
  if(HALVEX_SANITIZE OR HALVEX_FUZZ)
    message(FATAL_ERROR "HALVEX_TSAN cannot be combined with HALVEX_SANITIZE or HALVEX_FUZZ")
  endif()
  set(HALVEX_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  add_compile_options(${HALVEX_TSAN_FLAGS})
  add_link_options(${HALVEX_TSAN_FLAGS})
endif()

# The fuzz preset: coverage for libFuzzer in every library, the fuzzer's own
# main only in the fuzz targets (tests/fuzz).
if(HALVEX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "HALVEX_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
