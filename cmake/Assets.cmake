# The programs look for `assets/` beside themselves. In a build tree it links to the sources, so an edited page or
# level needs no rebuild, and it also holds the system's fonts and whatever the tools generate.
set(ORBITRA_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ORBITRA_ASSET_DIR}/fonts)

file(GLOB asset_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS asset_folders)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${ORBITRA_ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

foreach(font LeagueSpartan-Black.otf LeagueSpartan-Bold.otf DejaVuSans-Bold.ttf)
  find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan truetype/dejavu REQUIRED)
  file(CREATE_LINK ${FONT_${font}} ${ORBITRA_ASSET_DIR}/fonts/${font} SYMBOLIC)
  list(APPEND ORBITRA_FONTS ${FONT_${font}})
endforeach()
