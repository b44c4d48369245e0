# The install tree: `cmake --install` into a temporary prefix, then the files a
# desktop needs are there and valid, and the installed programs find their fonts
# and demo archive below the prefix while the user's files go to the user's folders.
#   cmake -DBUILD=<build folder> -DZIEL=<empty folder> -P installation_test.cmake
set(id de.orvendo.Orvendo)
set(prefix ${ZIEL}/usr)
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL}/home)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(erwartet
  bin/orvendo bin/orvendo-render bin/orvendo-import bin/orvendo-dump
  share/doc/orvendo/copyright share/doc/orvendo/changelog.gz
  share/bash-completion/completions/orvendo-import share/bash-completion/completions/orvendo-catalog
  share/orvendo/fonts/KestrinLatinG0G1-9.bdf share/orvendo/fonts/KestrinNOSS_breit-18.bdf
  share/orvendo/fonts/LICENSE share/orvendo/RivuvidData/P10000000000.htt
  share/applications/${id}.desktop share/mime/packages/${id}.xml share/metainfo/${id}.metainfo.xml
  share/icons/hicolor/scalable/apps/${id}.svg)
foreach(g 16 22 24 32 48 64 128 256)
  list(APPEND erwartet share/icons/hicolor/${g}x${g}/apps/${id}.png)
endforeach()
foreach(programm orvendo orvendo-render orvendo-import orvendo-dump orvendo-catalog)
  list(APPEND erwartet share/man/man1/${programm}.1.gz)
endforeach()
foreach(f ${erwartet})
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# Every manual page is the program's own, with its version, and reads as one.
foreach(programm orvendo orvendo-render orvendo-import orvendo-dump orvendo-catalog)
  execute_process(COMMAND gzip -dc ${prefix}/share/man/man1/${programm}.1.gz OUTPUT_VARIABLE seite)
  if(NOT seite MATCHES "\n\\.TH [^\n]*\"${programm} [0-9]" OR NOT seite MATCHES "\n${programm} \\\\- ")
    message(FATAL_ERROR "the manual page of ${programm} does not name it:\n${seite}")
  endif()
endforeach()
if(EXISTS ${prefix}/share/orvendo/fonts/zeichnungen)
  message(FATAL_ERROR "the font drawings are sources, not for the install tree")
endif()

# The desktop's own validators.
foreach(pruefung "desktop-file-validate;${prefix}/share/applications/${id}.desktop"
                 "appstreamcli;validate;--no-net;${prefix}/share/metainfo/${id}.metainfo.xml")
  list(GET pruefung 0 werkzeug)
  find_program(pfad ${werkzeug})
  if(NOT pfad)
    message(FATAL_ERROR "${werkzeug} is missing (scripts/install-deps.sh installs it)")
  endif()
  list(REMOVE_AT pruefung 0)
  execute_process(COMMAND ${pfad} ${pruefung} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${werkzeug}: ${aus}")
  endif()
  unset(pfad CACHE)
endforeach()
find_program(mime_db update-mime-database)
if(mime_db)
  execute_process(COMMAND ${mime_db} ${prefix}/share/mime RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${prefix}/share/mime/application/x-orvendo-htt.xml)
    message(FATAL_ERROR "the page file type does not register")
  endif()
  # Every type the launcher entry offers is known: ours registered, the others
  # (transport streams) shared-mime-info's own.
  file(STRINGS ${prefix}/share/applications/${id}.desktop typen REGEX "^MimeType=")
  string(REGEX REPLACE "^MimeType=" "" typen "${typen}")
  string(REPLACE "\\;" ";" typen "${typen}")
  string(REGEX REPLACE ";$" "" typen "${typen}")
  list(LENGTH typen anzahl)
  if(anzahl LESS 4)
    message(FATAL_ERROR "the launcher entry offers only ${typen}: page files and the t42, TS and TTI captures belong there")
  endif()
  foreach(typ ${typen})
    if(NOT EXISTS ${prefix}/share/mime/${typ}.xml AND NOT EXISTS /usr/share/mime/${typ}.xml)
      message(FATAL_ERROR "the launcher entry offers the unknown file type ${typ}")
    endif()
  endforeach()
endif()

# The Debian copyright file is machine-readable, names the licence of the program and
# of the fonts, and lost no placeholder on the way.
file(READ ${prefix}/share/doc/orvendo/copyright copyright)
foreach(zeile "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
              "Files: [*]\nCopyright: [^\n]+\nLicense: GPL-3[.]0[+]" "Files: fonts/[*]" "License: CC0-1.0")
  if(NOT copyright MATCHES "${zeile}")
    message(FATAL_ERROR "the copyright file lacks ${zeile}:\n${copyright}")
  endif()
endforeach()
if(copyright MATCHES "@")
  string(REGEX MATCH "[^\n]*@[^\n]*" zeile "${copyright}")
  if(NOT zeile MATCHES "<[^@ ]+@[^@ ]+>")
    message(FATAL_ERROR "a placeholder left in the copyright file: ${zeile}")
  endif()
endif()

# Where the installed program takes its files from, for a user with an empty home.
set(umgebung HOME=${ZIEL}/home XDG_CACHE_HOME=${ZIEL}/home/.cache XDG_CONFIG_HOME=${ZIEL}/home/.config
  XDG_DATA_HOME=${ZIEL}/home/.local/share QT_QPA_PLATFORM=offscreen)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${umgebung} ${prefix}/bin/orvendo --ordner
  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvendo --ordner: ${rc} ${fehler}")
endif()
foreach(zeile "Schriften: ${prefix}/share/orvendo/fonts" "Demo: ${prefix}/share/orvendo/RivuvidData"
              "Index: ${ZIEL}/home/.cache/Orvendo")
  string(FIND "${aus}" "${zeile}\n" stelle)
  if(stelle LESS 0)
    message(FATAL_ERROR "orvendo --ordner says\n${aus}\nwithout the line\n${zeile}")
  endif()
endforeach()

# The installed renderer draws with the installed fonts: the same picture as the
# renderer of the build folder, which has the fonts beside it.
set(seite ${prefix}/share/orvendo/RivuvidData/P10100000000.htt)
foreach(wer installiert gebaut)
  if(wer STREQUAL installiert)
    set(programm ${prefix}/bin/orvendo-render)
  else()
    set(programm ${BUILD}/orvendo-render)
  endif()
  # One clock for both, so that the header rows agree.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${umgebung} ${programm} ${seite} -o ${ZIEL}/${wer}.ppm
                          --time 2026-12-18T12:00:00
    RESULT_VARIABLE rc ERROR_VARIABLE fehler)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${programm}: ${fehler}")
  endif()
endforeach()
file(SHA256 ${ZIEL}/installiert.ppm installiert)
file(SHA256 ${ZIEL}/gebaut.ppm gebaut)
if(NOT installiert STREQUAL gebaut)
  message(FATAL_ERROR "the installed renderer draws another picture: fonts not found below the prefix")
endif()
file(GLOB_RECURSE unter_prefix RELATIVE ${prefix} ${prefix}/*)
foreach(f ${unter_prefix})
  if(f MATCHES "dir_rivuvid|\\.sqlite|\\.conf$")
    message(FATAL_ERROR "a file of the user's in the install prefix: ${f}")
  endif()
endforeach()
file(REMOVE_RECURSE ${ZIEL})
