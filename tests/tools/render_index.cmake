# orvendo-render --archive scans the folder and writes its page index. In the
# shared temporary folder another user could have put a link where the index goes;
# the tool writes to a folder of the user's own instead, and never through the link.
file(REMOVE_RECURSE "${ORDNER}")
file(MAKE_DIRECTORY "${ORDNER}/tmp" "${ORDNER}/opfer")
file(CREATE_LINK "${ORDNER}/opfer" "${ORDNER}/tmp/orvendo-render" SYMBOLIC)
file(GLOB seiten "${ARCHIV}/P100*.htt")
list(GET seiten 0 seite)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR "TMPDIR=${ORDNER}/tmp" "XDG_CACHE_HOME=${ORDNER}/cache"
          "${WERKZEUG}" "${seite}" -o "${ORDNER}/seite.png" --archive "${ARCHIV}" --fonts "${SCHRIFTEN}"
  RESULT_VARIABLE rc ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvendo-render: exit ${rc}: ${fehler}")
endif()
file(GLOB im_opfer "${ORDNER}/opfer/*")
if(im_opfer)
  message(FATAL_ERROR "written through the link: ${im_opfer}")
endif()
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${ORDNER}/tmp/orvendo-${uid}/render/dir_rivuvid.$$$")
  message(FATAL_ERROR "no index in the user's own folder")
endif()
file(REMOVE_RECURSE "${ORDNER}")
