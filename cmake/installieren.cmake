# What `cmake --install` puts where, and the Debian package CPack builds from it.
# An installed program finds its fonts and the demo archive in share/orvendo beside
# its bin folder (src/common/daten_ordner.hpp) and keeps the user's files (index,
# catalogue, settings) in the user's folders.
include(GNUInstallDirs)
set(ORVENDO_APP_ID de.orvendo.Orvendo)
set(ORVENDO_DATEN ${CMAKE_INSTALL_DATADIR}/orvendo)
set(linux ${PROJECT_SOURCE_DIR}/packaging/linux)
set(debian ${PROJECT_SOURCE_DIR}/packaging/debian)
# The homepage stands once, in the AppStream data; the package takes it from there.
file(STRINGS ${linux}/${ORVENDO_APP_ID}.metainfo.xml ORVENDO_HOMEPAGE
  REGEX "<url type=\"homepage\">")
string(REGEX REPLACE ".*<url type=\"homepage\">([^<]*)<.*" "\\1" ORVENDO_HOMEPAGE "${ORVENDO_HOMEPAGE}")

foreach(programm orvendo orvendo-render orvendo-import orvendo-dump orvendo-catalog)
  if(TARGET ${programm})
    install(TARGETS ${programm} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/fonts/ DESTINATION ${ORVENDO_DATEN}/fonts
  FILES_MATCHING PATTERN "*.bdf" PATTERN "LICENSE" PATTERN "README.md" PATTERN "zeichnungen" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/RivuvidData/ DESTINATION ${ORVENDO_DATEN}/RivuvidData
  FILES_MATCHING PATTERN "*.htt")

if(UNIX AND NOT APPLE AND NOT CMAKE_CROSSCOMPILING)
  # A manual page for every installed program, made from its --help by help2man at
  # build time (the programs answer --help without a display).
  find_program(ORVENDO_HELP2MAN help2man)
  if(NOT ORVENDO_HELP2MAN)
    message(WARNING "help2man is missing (scripts/install-deps.sh installs it): no manual pages")
  endif()
  set(handbuecher
    "orvendo|Betrachter für Archive gespeicherter Videotext-Tafeln"
    "orvendo-import|Videotext-Mitschnitte und TTI-Seiten in Seitendateien einlesen"
    "orvendo-render|eine Seitendatei als Bild, Text oder HTML ausgeben"
    "orvendo-dump|zeigen, was Orvendo aus Seitendateien liest"
    "orvendo-catalog|den Katalog der Videotext-Archive nachführen und durchsuchen")
  set(seiten "")
  foreach(eintrag IN LISTS handbuecher)
    string(REPLACE "|" ";" eintrag "${eintrag}")
    list(GET eintrag 0 programm)
    list(GET eintrag 1 kurz)
    if(ORVENDO_HELP2MAN AND TARGET ${programm})
      set(seite ${CMAKE_BINARY_DIR}/man/${programm}.1.gz)
      add_custom_command(OUTPUT ${seite}
        COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${ORVENDO_HELP2MAN} -DPROGRAMM=$<TARGET_FILE:${programm}>
                -DNAME=${programm} "-DKURZ=${kurz}" -DZIEL=${seite} -P ${PROJECT_SOURCE_DIR}/cmake/handbuch.cmake
        DEPENDS ${programm} ${PROJECT_SOURCE_DIR}/cmake/handbuch.cmake
        COMMENT "Manual page ${programm}.1")
      list(APPEND seiten ${seite})
    endif()
  endforeach()
  add_custom_target(orvendo_handbuecher ALL DEPENDS ${seiten})
  install(FILES ${seiten} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(UNIX AND NOT APPLE)
  # Bash completion: one file for every program, found by the name typed.
  foreach(programm orvendo orvendo-import orvendo-render orvendo-dump orvendo-catalog)
    if(TARGET ${programm})
      install(FILES ${PROJECT_SOURCE_DIR}/packaging/bash/orvendo
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${programm})
    endif()
  endforeach()
endif()

if(UNIX AND NOT APPLE)
  # Debian's copyright file (machine-readable) and the changelog, compressed as
  # Debian wants it: gzip -9 without name and time stamp, so that it builds the same.
  configure_file(${debian}/copyright ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
  configure_file(${debian}/changelog ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
  find_program(ORVENDO_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
    COMMAND ${ORVENDO_GZIP} -9nf -k ${CMAKE_BINARY_DIR}/debian/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog)
  add_custom_target(orvendo_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
set(CPACK_PACKAGE_CONTACT "${ORVENDO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVENDO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORVENDO_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for archives of stored teletext pages")
set(CPACK_PACKAGE_DESCRIPTION "Orvendo lists the teletext pages stored in folders of page files (*.htt)
and shows the chosen page as a television would, at presentation levels 1.0 to
3.5. Captures in the t42, TS and TTI formats are read in through the importer,
and tools render, dump and catalogue pages from the command line.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The German button texts of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# Files and folders of the package as Debian wants them (0644 and 0755), whatever the
# umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
