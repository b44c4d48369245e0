# The Debian package as a distribution reads it: built with CPack from the build
# folder, it carries the copyright file, the changelog and the programs, its
# maintainer is the one the build was configured with, its changelog names its
# version, and lintian finds no error in it.
#   cmake -DBUILD=<build folder> -DZIEL=<empty folder> -DVERSION=<x.y.z>
#         -DMAINTAINER=<name and address> -P paket_test.cmake
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})
execute_process(COMMAND cpack -G DEB -B ${ZIEL} --config ${BUILD}/CPackConfig.cmake
  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
set(deb ${ZIEL}/orvendo_${VERSION}_amd64.deb)
if(NOT rc EQUAL 0 OR NOT EXISTS ${deb})
  file(GLOB gebaut ${ZIEL}/*.deb)
  message(FATAL_ERROR "cpack: ${rc} ${aus} (${gebaut})")
endif()

execute_process(COMMAND dpkg-deb -f ${deb} Maintainer OUTPUT_VARIABLE maintainer OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT maintainer STREQUAL MAINTAINER)
  message(FATAL_ERROR "Maintainer: ${maintainer}, configured: ${MAINTAINER}")
endif()
execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE inhalt)
foreach(f usr/bin/orvendo usr/bin/orvendo-dump usr/bin/orvendo-import usr/bin/orvendo-render
          usr/share/doc/orvendo/copyright usr/share/doc/orvendo/changelog.gz usr/share/man/man1/orvendo.1.gz
          usr/share/man/man1/orvendo-import.1.gz usr/share/bash-completion/completions/orvendo-import)
  if(NOT inhalt MATCHES " \\./${f}\n")
    message(FATAL_ERROR "not in the package: ${f}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -x ${deb} ${ZIEL}/inhalt RESULT_VARIABLE rc)
execute_process(COMMAND gzip -dc ${ZIEL}/inhalt/usr/share/doc/orvendo/changelog.gz
  OUTPUT_VARIABLE changelog RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT changelog MATCHES "^orvendo \\(${VERSION}\\) ")
  string(REGEX MATCH "^[^\n]*" erste "${changelog}")
  message(FATAL_ERROR "the changelog's latest entry is \"${erste}\", the package is ${VERSION}")
endif()
if(NOT changelog MATCHES "\n -- ${MAINTAINER}  ")
  message(FATAL_ERROR "the changelog is not signed by the maintainer ${MAINTAINER}")
endif()

find_program(lintian lintian)
if(lintian)
  execute_process(COMMAND ${lintian} --no-tag-display-limit ${deb} OUTPUT_VARIABLE befund ERROR_VARIABLE fehler)
  if(befund MATCHES "(^|\n)E: ")
    message(FATAL_ERROR "lintian finds errors:\n${befund}")
  endif()
  message(STATUS "lintian:\n${befund}")
else()
  message(STATUS "lintian is not installed: the package was not checked by it")
endif()
file(REMOVE_RECURSE ${ZIEL})
