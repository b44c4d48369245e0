# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix:
# the POSIX thread model, which std::thread and std::mutex need).
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVENDO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVENDO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVENDO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVENDO_MINGW}-windres)

# Libraries and headers of the target only; programs are the build machine's.
# ORVENDO_MINGW_WURZEL: a folder of libraries built for the target as well (the cache
# of scripts/windows-deps.sh with Qt, SQLite, libpng, libsodium, curl).
set(CMAKE_FIND_ROOT_PATH /usr/${ORVENDO_MINGW} ${ORVENDO_MINGW_WURZEL})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVENDO_MINGW_WURZEL)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libgcc, libstdc++, winpthread) linked in, so that the
# programs run without MinGW DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
