# Warnings and sanitizers for every target the project itself defines.
# Third-party code comes from system packages and is not compiled here.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(HALVEX_WERROR)
  add_compile_options(-Werror)
endif()

if(HALVEX_SANITIZE)
  set(HALVEX_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${HALVEX_SANITIZER_FLAGS})
  add_link_options(${HALVEX_SANITIZER_FLAGS})
endif()
