if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # g++ 12 destroys a temporary twice in `co_await Until([p] { ... })`.
  message(FATAL_ERROR "Pawline needs clang, since g++ miscompiles its coroutines. Use a preset: cmake --preset dev")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Prices depend on each float step being rounded, so nothing may be fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 trips this warning in its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld)

if(PAWLINE_DEVELOPMENT)
  add_compile_definitions(PAWLINE_DEVELOPMENT)
endif()

if(PAWLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PAWLINE_SANITIZE_THREADS)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
