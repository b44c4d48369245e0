# What `cmake --install` puts where, and the Debian package CPack builds from it.
# An installed program finds its fonts and the demo archive in share/orvendo beside
# its bin folder (src/common/daten_ordner.hpp) and keeps the user's files (index,
# catalogue, settings) in the user's folders.
include(GNUInstallDirs)
set(ORVENDO_APP_ID de.orvendo.Orvendo)
set(ORVENDO_DATEN ${CMAKE_INSTALL_DATADIR}/orvendo)
set(linux ${PROJECT_SOURCE_DIR}/packaging/linux)

foreach(programm orvendo orvendo-render orvendo-import orvendo-catalog)
  if(TARGET ${programm})
    install(TARGETS ${programm} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/fonts/ DESTINATION ${ORVENDO_DATEN}/fonts
  FILES_MATCHING PATTERN "*.bdf" PATTERN "LICENSE" PATTERN "README.md" PATTERN "zeichnungen" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/RivuvidData/ DESTINATION ${ORVENDO_DATEN}/RivuvidData
  FILES_MATCHING PATTERN "*.htt")

if(UNIX AND NOT APPLE)
  install(FILES ${linux}/${ORVENDO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${linux}/${ORVENDO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${linux}/${ORVENDO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${linux}/icons/${ORVENDO_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(groesse 16 22 24 32 48 64 128 256)
    install(FILES ${linux}/icons/${ORVENDO_APP_ID}-${groesse}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps
      RENAME ${ORVENDO_APP_ID}.png)
  endforeach()
endif()

# cpack -G DEB in the build folder: orvendo_<version>_<arch>.deb
set(CPACK_PACKAGE_NAME orvendo)
set(CPACK_PACKAGE_VENDOR "Orvendo")
set(CPACK_PACKAGE_CONTACT "Orvendo <orvendo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for archives of stored teletext pages")
set(CPACK_PACKAGE_DESCRIPTION
  "Orvendo lists the teletext pages stored in folders of page files (*.htt) and shows the chosen page as a television would, at presentation levels 1.0 to 3.5.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The German button texts of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
