# orvendo-render --archive scans the folder and keeps its page index in memory: it
# writes no index file, neither in the shared temporary folder (where another user
# could have put a link) nor in a folder of the user's own or the working folder,
# so that renders of other archives at the same time cannot read it.
file(REMOVE_RECURSE "${ORDNER}")
file(MAKE_DIRECTORY "${ORDNER}/tmp" "${ORDNER}/opfer" "${ORDNER}/arbeit")
file(CREATE_LINK "${ORDNER}/opfer" "${ORDNER}/tmp/orvendo-render" SYMBOLIC)
file(GLOB seiten "${ARCHIV}/P100*.htt")
list(GET seiten 0 seite)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR "TMPDIR=${ORDNER}/tmp" "XDG_CACHE_HOME=${ORDNER}/cache"
          "XDG_DATA_HOME=${ORDNER}/daten" "${WERKZEUG}" "${seite}" -o "${ORDNER}/seite.png" --archive "${ARCHIV}"
          --fonts "${SCHRIFTEN}"
  WORKING_DIRECTORY "${ORDNER}/arbeit"
  RESULT_VARIABLE rc ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvendo-render: exit ${rc}: ${fehler}")
endif()
if(NOT EXISTS "${ORDNER}/seite.png")
  message(FATAL_ERROR "no picture written")
endif()
file(GLOB_RECURSE geschrieben LIST_DIRECTORIES false "${ORDNER}/opfer/*" "${ORDNER}/tmp/*" "${ORDNER}/cache/*"
     "${ORDNER}/daten/*" "${ORDNER}/arbeit/*")
if(geschrieben)
  message(FATAL_ERROR "files written besides the picture: ${geschrieben}")
endif()
file(REMOVE_RECURSE "${ORDNER}")
