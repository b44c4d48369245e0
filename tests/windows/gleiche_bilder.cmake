# Every page of a folder at every level, drawn by the Linux and the Windows
# orvendo-render into PPM files: the files must be the same, byte for byte. Both
# draw the header clock at one fixed time.
#   cmake -DLINUX_PROGRAMM=... -DWINDOWS_PROGRAMM=... -DLAEUFER=... -DSEITEN=... -DORDNER=... -P gleiche_bilder.cmake
# LAEUFER runs a Windows program (the Wine launcher).
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER}/linux ${ORDNER}/windows ${ORDNER}/tmp)
file(GLOB seiten RELATIVE ${SEITEN} ${SEITEN}/*.htt)
list(LENGTH seiten anzahl)
if(anzahl EQUAL 0)
  message(FATAL_ERROR "no page files in ${SEITEN}")
endif()
set(verschieden "")
set(bilder 0)
set(zeit --time 2024-03-09T21:45:30)
foreach(seite IN LISTS seiten)
  foreach(level 1.0 1.5 2.5 3.5)
    set(bild ${seite}_${level}.ppm)
    # The Linux renderer keeps its scan index in the temporary folder: one of our own.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${ORDNER}/tmp
                      ${LINUX_PROGRAMM} ${SEITEN}/${seite} --archive ${SEITEN} --level ${level} ${zeit}
                      -o ${ORDNER}/linux/${bild}
                    RESULT_VARIABLE linux_ergebnis)
    execute_process(COMMAND ${LAEUFER} ${WINDOWS_PROGRAMM} ${SEITEN}/${seite} --archive ${SEITEN} --level ${level} ${zeit}
                      -o ${ORDNER}/windows/${bild}
                    RESULT_VARIABLE windows_ergebnis)
    if(NOT linux_ergebnis EQUAL 0 OR NOT windows_ergebnis EQUAL 0)
      message(FATAL_ERROR "${seite} at level ${level}: Linux exit ${linux_ergebnis}, Windows exit ${windows_ergebnis}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ORDNER}/linux/${bild} ${ORDNER}/windows/${bild}
                    RESULT_VARIABLE gleich)
    if(NOT gleich EQUAL 0)
      list(APPEND verschieden ${bild})
    endif()
    math(EXPR bilder "${bilder} + 1")
  endforeach()
endforeach()
if(verschieden)
  list(JOIN verschieden "\n  " liste)
  message(FATAL_ERROR "pictures that differ (in ${ORDNER}):\n  ${liste}")
endif()
message(STATUS "${bilder} pictures of ${anzahl} pages the same on Linux and Windows")
file(REMOVE_RECURSE ${ORDNER})
