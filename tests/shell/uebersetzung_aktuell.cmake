# The English translation file knows every text the sources mark: lupdate over a
# copy finds nothing new and drops nothing.
#   cmake -DLUPDATE=<lupdate> -DTS=<orvendo_en.ts> -DQUELLE=<source folder> -DORDNER=<scratch> -P ...
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
file(COPY ${TS} DESTINATION ${ORDNER})
get_filename_component(name ${TS} NAME)
file(GLOB_RECURSE quellen ${QUELLE}/src/*.cpp ${QUELLE}/src/*.hpp)
file(READ ${TS} vorher)
string(REGEX MATCHALL "<source>" eintraege "${vorher}")
list(LENGTH eintraege anzahl)
execute_process(COMMAND ${LUPDATE} -source-language de -target-language en -no-obsolete -locations none
                        -tr-function-alias QT_TR_NOOP+=ORVENDO_TEXT -I ${QUELLE}/src ${quellen} -ts ${ORDNER}/${name}
  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate: ${aus}")
endif()
if(NOT aus MATCHES "\\(0 new and ${anzahl} already existing\\)")
  message(FATAL_ERROR "translations/${name} is behind the sources (the file has ${anzahl} texts); run\n"
                      "  cmake --build build --target update_translations\nand translate what is new:\n${aus}")
endif()
file(READ ${ORDNER}/${name} nachher)
if(NOT nachher STREQUAL vorher)
  message(FATAL_ERROR "lupdate changes translations/${name}: a text of it is no longer in the sources")
endif()
file(REMOVE_RECURSE ${ORDNER})
