# CLI11, the command-line parser of the tools: header-only, so one copy serves the
# Linux build and the Windows cross build alike. Debian puts it in /usr/include/CLI;
# the cross compiler must not search all of /usr/include (the C library's headers are
# there), so the build folder gets a folder of its own that holds only CLI/.
find_path(ORVENDO_CLI11_ORDNER CLI/CLI.hpp NO_CMAKE_FIND_ROOT_PATH
  HINTS /usr/include /usr/local/include)
if(NOT ORVENDO_CLI11_ORDNER)
  message(FATAL_ERROR "CLI11 is missing (Debian libcli11-dev; scripts/install-deps.sh installs it)")
endif()
set(orvendo_cli11_kopie ${CMAKE_BINARY_DIR}/cli11)
if(NOT EXISTS ${orvendo_cli11_kopie}/CLI/CLI.hpp)
  file(MAKE_DIRECTORY ${orvendo_cli11_kopie})
  file(CREATE_LINK ${ORVENDO_CLI11_ORDNER}/CLI ${orvendo_cli11_kopie}/CLI SYMBOLIC COPY_ON_ERROR)
endif()
add_library(orvendo_cli11 INTERFACE)
# A system folder: the warnings of our build are for our code.
target_include_directories(orvendo_cli11 SYSTEM INTERFACE ${orvendo_cli11_kopie})
