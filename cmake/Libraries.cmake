find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 fontconfig openal alsa vorbisfile pugixml zlib libcrypto libcurl fmt)

add_library(bigtop-common INTERFACE)
target_include_directories(bigtop-common INTERFACE src tools ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(bigtop-common INTERFACE PkgConfig::Libraries Threads::Threads)

# The library headers that nearly every file needs, compiled once.
set(BIGTOP_COMMON_HEADERS
    <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <typeindex> <unordered_map> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Empty.cpp CONTENT "")
add_library(bigtop-headers OBJECT ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
target_link_libraries(bigtop-headers PRIVATE bigtop-common)
target_precompile_headers(bigtop-headers PRIVATE ${BIGTOP_COMMON_HEADERS})
