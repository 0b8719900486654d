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
# Debian's wine64 comes without its preloader, so now and then address-space
# randomisation puts a mapping where wine needs its shared user data, and the
# program fails to start (status 1, "failed to map the shared user data").
# setarch -R turns the randomisation off for wine and what it starts, where
# the system lets it (a container may refuse the personality call).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
find_program(SUITE_SETARCH setarch)
if(SUITE_SETARCH)
  execute_process(COMMAND ${SUITE_SETARCH} -R true RESULT_VARIABLE suite_setarch_result
                  OUTPUT_QUIET ERROR_QUIET)
  if(suite_setarch_result EQUAL 0)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SUITE_SETARCH} -R wine)
  endif()
endif()
