# The catalogue's search needs the FTS5 full-text module compiled into SQLite.
include(CheckCSourceRuns)
set(CMAKE_REQUIRED_INCLUDES ${SQLite3_INCLUDE_DIRS})
set(CMAKE_REQUIRED_LIBRARIES ${SQLite3_LIBRARIES})
check_c_source_runs([=[
#include <sqlite3.h>
int main(void) {
  sqlite3* db = 0;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) return 1;
  int r = sqlite3_exec(db, "CREATE VIRTUAL TABLE t USING fts5(x, tokenize = 'unicode61 remove_diacritics 2')", 0, 0, 0);
  sqlite3_close(db);
  return r == SQLITE_OK ? 0 : 1;
}]=] ORVENDO_SQLITE_FTS5)
unset(CMAKE_REQUIRED_INCLUDES)
unset(CMAKE_REQUIRED_LIBRARIES)
if(NOT ORVENDO_SQLITE_FTS5)
  message(FATAL_ERROR "SQLite lacks FTS5 with remove_diacritics 2 (SQLite 3.27 or newer, built with FTS5); "
                      "install libsqlite3-dev, or configure with -DORVENDO_KATALOG=OFF")
endif()
