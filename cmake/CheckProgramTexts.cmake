# cmake -DNAME=... -DENCODING=utf-8|cp1250 -DINPUT=keys|answers -DMAIN=<file>
#       -DSOURCES=<file>|<file>... -DSTAMP=<file> -P CheckProgramTexts.cmake
#
# Run while building a program (suite_program): its declaration and its own
# sources must agree, or the build stops. A program says its encoding once,
# where main starts it; the console takes it from there.
#   - main starts the program in the encoding declared:
#     console::start_program(console::Encoding::utf8 or ::cp1250);
#   - a Windows-1250 program writes its texts as such: outside cp1250<u8"...">
#     and comments its sources are ASCII; a UTF-8 program has no cp1250<>;
#   - a program reads keys (console/key_input.hpp) if and only if its input is keys.
# Touches STAMP when they agree.
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(declared "programs/${NAME}/program.txt says 'encoding: ${ENCODING}'")
set(own utf8)
if(ENCODING STREQUAL "cp1250")
  set(own cp1250)
endif()

file(READ ${MAIN} main)
string(REGEX MATCHALL "console::start_program\\([^)]*\\)" starts "${main}")
if(NOT starts STREQUAL "console::start_program(console::Encoding::${own})")
  message(FATAL_ERROR "${declared}, but ${MAIN} does not start it with "
                      "console::start_program(console::Encoding::${own}) alone")
endif()

set(reads_keys OFF)
foreach(source IN LISTS SOURCES)
  file(READ ${source} text)
  if(ENCODING STREQUAL "cp1250")
    string(REGEX REPLACE "cp1250<u8\"([^\"\\\\]|\\\\.)*\">" "" rest "${text}")
    string(REGEX REPLACE "//[^\n]*" "" rest "${rest}")
    if(rest MATCHES "[^\t\n\r -~]+")
      message(FATAL_ERROR "${declared}, but ${source} has a text outside cp1250<u8\"...\"> "
                          "with '${CMAKE_MATCH_0}', which stays UTF-8")
    endif()
  elseif(text MATCHES "cp1250<")
    message(FATAL_ERROR "${declared}, but ${source} writes a Windows-1250 text (cp1250<>)")
  endif()
  if(text MATCHES "#include \"console/key_input.hpp\"")
    set(reads_keys ON)
  endif()
endforeach()

if(INPUT STREQUAL "keys" AND NOT reads_keys)
  message(FATAL_ERROR "programs/${NAME}/program.txt says 'input: keys', but none of its "
                      "sources includes console/key_input.hpp")
elseif(INPUT STREQUAL "answers" AND reads_keys)
  message(FATAL_ERROR "programs/${NAME}/program.txt says 'input: answers', but it reads keys "
                      "(console/key_input.hpp)")
endif()

file(TOUCH ${STAMP})
