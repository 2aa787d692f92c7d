# The libraries, all from Debian. scripts/packages installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
target_link_libraries(zest_options INTERFACE
  Threads::Threads glm::glm fmt::fmt spdlog::spdlog pugixml::pugixml nlohmann_json::nlohmann_json)

pkg_check_modules(desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer libpng sqlite3 libcurl libnotify)
# Their feature macros are already implied by -pthread and g++, and would not fit the precompiled header.
set_target_properties(PkgConfig::desktop PROPERTIES INTERFACE_COMPILE_OPTIONS "")

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
