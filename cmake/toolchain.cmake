# How everything is compiled, and the functions that declare a piece of the build.

option(ZESTWICK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZESTWICK_FUZZ "Build the fuzzer in place of the game" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# What all code of the game shares. A precompiled header only fits sources that have the same options.
add_library(zest_options INTERFACE)
target_include_directories(zest_options INTERFACE src)
target_compile_options(zest_options INTERFACE
  -Wall -Wextra -Werror -pthread
  # Tables and options are written with designated initialisers that leave the defaults out.
  -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zest_options INTERFACE
    # g++ 12 raises these inside std::string and std::optional on sound code.
    -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
    # Lets ccache see through the precompiled header.
    -fpch-preprocess)
endif()
if(ZESTWICK_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(zest_options INTERFACE ${sanitizers})
  target_link_options(zest_options INTERFACE ${sanitizers})
endif()

# System headers only, so that it never changes and checkouts can share a compiler cache.
set(ZEST_PRECOMPILED
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility>
  <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(zest_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(zest_precompiled PRIVATE zest_options)
target_precompile_headers(zest_precompiled PRIVATE ${ZEST_PRECOMPILED})

# Sets `result` to the sources in and below a folder.
function(zest_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Sources that several programs are linked from.
function(zest_part name)
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE zest_options)
  target_precompile_headers(${name} REUSE_FROM zest_precompiled)
endfunction()

# A program that holds the whole game.
function(zest_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE zest_options zest_game zest_platform PkgConfig::desktop)
  target_precompile_headers(${name} REUSE_FROM zest_precompiled)
  add_dependencies(${name} zest_assets)
endfunction()
