set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

include_directories(src)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# GCC 12 sees overlapping copies in plain std::string code, hence -Wno-restrict.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
# Its optimiser also takes every move of a std::variant for a read of unset memory.
add_compile_options($<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
add_link_options(-Wl,--as-needed)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# Library headers that nearly every source needs, compiled once.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_compile_definitions(precompiled PRIVATE FMT_SHARED)
set(PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})
