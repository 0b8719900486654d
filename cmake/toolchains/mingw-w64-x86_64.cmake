# 64-bit Windows, cross compiled from Linux with MinGW-w64 (Debian:
# g++-mingw-w64-x86-64); the programs run here under wine. The win32 thread
# model is taken where both are installed: the programs use no threads, and it
# needs no winpthread library beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SUITE_MINGW_TRIPLET x86_64-w64-mingw32)
find_program(SUITE_MINGW_CXX NAMES ${SUITE_MINGW_TRIPLET}-g++-win32 ${SUITE_MINGW_TRIPLET}-g++
             REQUIRED)
set(CMAKE_CXX_COMPILER ${SUITE_MINGW_CXX})
find_program(CMAKE_RC_COMPILER NAMES ${SUITE_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${SUITE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
