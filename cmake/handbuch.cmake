# One manual page from a program's --help and --version (help2man), with the section
# names in German like the text, compressed as Debian wants it.
#   cmake -DHELP2MAN=<help2man> -DPROGRAMM=<program file> -DNAME=<program name>
#         -DKURZ=<one-line description> -DZIEL=<file.1.gz> -P handbuch.cmake
get_filename_component(ordner ${ZIEL} DIRECTORY)
file(MAKE_DIRECTORY ${ordner})
string(REGEX REPLACE "\\.gz$" "" seite ${ZIEL})
# The texts are UTF-8: help2man keeps them so in a UTF-8 locale, and the name line
# comes from a file (given as an option, help2man would read it as Latin-1).
file(WRITE ${seite}.h2m "[NAME]\n${NAME} \\- ${KURZ}\n")
execute_process(COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --manual=Orvendo
                        --include=${seite}.h2m --output=${seite} ${PROGRAMM}
  RESULT_VARIABLE rc ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man ${NAME}: ${fehler}")
endif()
file(READ ${seite} text)
# The name the page is called by, not the file's path in the build folder.
get_filename_component(datei ${PROGRAMM} NAME)
string(REPLACE "${datei}" "${NAME}" text "${text}")
foreach(paar "NAME;BEZEICHNUNG" "DESCRIPTION;BESCHREIBUNG" "OPTIONS;OPTIONEN" "AUTHOR;AUTOR"
             "REPORTING BUGS;FEHLER MELDEN" "COPYRIGHT;COPYRIGHT" "SEE ALSO;SIEHE AUCH")
  list(GET paar 0 englisch)
  list(GET paar 1 deutsch)
  string(REPLACE ".SH ${englisch}\n" ".SH ${deutsch}\n" text "${text}")
  string(REPLACE ".SH \"${englisch}\"\n" ".SH \"${deutsch}\"\n" text "${text}")
endforeach()
set(monate January Januar February Februar March März April April May Mai June Juni July Juli
  August August September September October Oktober November November December Dezember)
while(monate)
  list(POP_FRONT monate englisch deutsch)
  string(REGEX REPLACE "(\n\\.TH [^\n]*\")${englisch} " "\\1${deutsch} " text "${text}")
endwhile()
file(WRITE ${seite} "${text}")
file(REMOVE ${seite}.h2m)
find_program(gzip gzip REQUIRED)
execute_process(COMMAND ${gzip} -9nf ${seite} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip ${seite}: ${rc}")
endif()
