# The installed game finds its files at ../share/orbitra from the program, so the prefix can be moved.
set(data share/orbitra)

install(TARGETS orbitra DESTINATION bin)
install(DIRECTORY assets/ DESTINATION ${data} PATTERN sounds EXCLUDE PATTERN README.md EXCLUDE)
install(DIRECTORY ${ORBITRA_ASSET_DIR}/audio ${ORBITRA_ASSET_DIR}/rasters DESTINATION ${data})
install(FILES ${ORBITRA_FONTS} DESTINATION ${data}/fonts)
foreach(package fonts-dejavu-core fonts-league-spartan)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/orbitra RENAME ${package}.licence)
endforeach()

install(FILES assets/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME orbitra.svg)
# The entry names the program by its full path, which is known only when installing.
install(CODE "
  get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/orbitra\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/orbitra.desktop.in\" \"${PROJECT_BINARY_DIR}/orbitra.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/orbitra.desktop DESTINATION share/applications)
