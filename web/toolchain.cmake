# Compile settings of the WebAssembly build, before any target is made.

# Emscripten's clang 14 lacks <source_location>: web/compat has one, the
# fuzz build's stand-in. Exceptions are JavaScript-based, which works
# together with Asyncify.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)

# fast_float is header-only and the same for every target, but the host's
# /usr/include must not be on the WebAssembly build's include path (its C
# library headers would shadow Emscripten's): give it a folder of its own.
find_path(TOECALC_HOST_FAST_FLOAT fast_float/fast_float.h
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-include)
file(CREATE_LINK ${TOECALC_HOST_FAST_FLOAT}/fast_float
     ${CMAKE_BINARY_DIR}/host-include/fast_float SYMBOLIC)
set(FAST_FLOAT_INCLUDE_DIR ${CMAKE_BINARY_DIR}/host-include CACHE PATH "" FORCE)

add_library(toecalc_web_sodium STATIC ${PROJECT_SOURCE_DIR}/web/sodium_bridge.cpp)
target_include_directories(toecalc_web_sodium PUBLIC ${PROJECT_SOURCE_DIR}/web/sodium)
