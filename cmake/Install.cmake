install(TARGETS bigtop)
install(DIRECTORY assets/ DESTINATION ${BIGTOP_ASSET_DESTINATION})
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME bigtop.svg)
install(FILES cmake/bigtop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
