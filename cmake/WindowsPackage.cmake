# cpack -G ZIP in a Windows build: one zip, console-exercises-win64.zip, with
# the programs, the files they read beside them and a short read-me, all in
# one folder, to unpack and double-click.

# suite_wrapped(<var> <text>): text in lines of at most 76 characters, the
# first after nothing, the others after 18 blanks (a row of the read-me).
function(suite_wrapped var text)
  # A ';' would split the words' list: one character stands in for it.
  string(ASCII 1 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE " " ";" words "${text}")
  set(lines "")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER 58)
      string(APPEND lines "${line}\n                  ")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(REPLACE "${semicolon}" ";" lines "${lines}${line}")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The read-me's list of programs and of the Windows-1250 ones, from their
# declarations; with Windows line ends, which every Notepad shows.
set(PROGRAMS "")
set(cp1250_names)
foreach(name IN LISTS SUITE_PROGRAM_NAMES)
  set(about "${SUITE_PROGRAM_${name}_ABOUT}")
  foreach(file IN LISTS SUITE_PROGRAM_${name}_READS)
    string(APPEND about "; keep ${file} beside it")
  endforeach()
  if(SUITE_PROGRAM_${name}_CREATES)
    string(APPEND about "; its files stay in the folder it runs in")
  endif()
  suite_wrapped(about "${about}")
  string(SUBSTRING "${name}                " 0 16 padded)
  string(APPEND PROGRAMS "  ${padded}${about}\n")
  if(SUITE_PROGRAM_${name}_ENCODING STREQUAL "cp1250")
    list(APPEND cp1250_names ${name})
  endif()
endforeach()
string(STRIP "${PROGRAMS}" PROGRAMS)
string(PREPEND PROGRAMS "  ")
list(POP_BACK cp1250_names last)
list(JOIN cp1250_names ", " CP1250_PROGRAMS)
if(CP1250_PROGRAMS)
  string(APPEND CP1250_PROGRAMS " and ")
endif()
string(APPEND CP1250_PROGRAMS "${last}")
file(READ ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt readme)
string(CONFIGURE "${readme}" readme @ONLY)
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${CMAKE_BINARY_DIR}/packaging/README.txt "${readme}")
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt DESTINATION .)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME console-exercises)
set(CPACK_PACKAGE_VENDOR console-exercises)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_PACKAGE_FILE_NAME console-exercises-win64)
else()
  set(CPACK_PACKAGE_FILE_NAME console-exercises-win32)
endif()
# For the zip's test: include(CPack) leaves the source package's name in
# CPACK_PACKAGE_FILE_NAME.
set(SUITE_WINDOWS_ZIP_NAME ${CPACK_PACKAGE_FILE_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small Hungarian console exercises")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The programs without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
