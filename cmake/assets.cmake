# Lays out what the game loads under assets/ beside the programs, and under share/zestwick when installed.

set(ZESTWICK_BAKED_ART "" CACHE PATH "The baked art of another build folder, to use in place of baking again")

set(ZEST_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(installed_assets ${CMAKE_INSTALL_DATADIR}/zestwick)
file(MAKE_DIRECTORY ${ZEST_ASSETS}/fonts)

# Art: each sheet is baked by itself, again only when it or a sheet that it borrows from has changed.
if(ZESTWICK_BAKED_ART)
  file(CREATE_LINK ${ZESTWICK_BAKED_ART} ${ZEST_ASSETS}/art SYMBOLIC)
else()
  add_executable(zestwick-bake tools/bake/main.cpp)
  target_compile_options(zestwick-bake PRIVATE -Wall -Wextra -Werror -Wno-restrict -Wno-maybe-uninitialized)
  target_link_libraries(zestwick-bake PRIVATE PkgConfig::rsvg pugixml::pugixml)

  file(GLOB sheets CONFIGURE_DEPENDS assets/art/*.svg)
  foreach(sheet IN LISTS sheets)
    cmake_path(GET sheet STEM name)
    set(folder ${ZEST_ASSETS}/art/${name})
    add_custom_command(OUTPUT ${folder}/index.txt
      COMMAND zestwick-bake ${sheet} ${folder}
      DEPENDS zestwick-bake ${sheet}
      DEPFILE ${folder}/index.d
      COMMENT "Baking ${name}.svg")
    list(APPEND baked ${folder}/index.txt)
  endforeach()
endif()
add_custom_target(zest_assets DEPENDS ${baked})
install(DIRECTORY ${ZEST_ASSETS}/art DESTINATION ${installed_assets} PATTERN index.d EXCLUDE)

# The other folders of assets/ are used as they are.
file(GLOB plain_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
list(REMOVE_ITEM plain_folders art)
foreach(name IN LISTS plain_folders)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${name} ${ZEST_ASSETS}/${name} SYMBOLIC)
  install(DIRECTORY assets/${name} DESTINATION ${installed_assets} REGEX "\\.(abc|md|py)$" EXCLUDE)
endforeach()

# Fonts come from the packages fonts-mplus and fonts-leckerli-one.
foreach(font Mplus2-Black.otf Mplus2-Bold.otf LeckerliOne-Regular.ttf)
  find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus truetype/leckerli-one REQUIRED)
  file(COPY_FILE ${FONT_${font}} ${ZEST_ASSETS}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()
install(DIRECTORY ${ZEST_ASSETS}/fonts DESTINATION ${installed_assets})
