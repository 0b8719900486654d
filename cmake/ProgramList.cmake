# The programs of the suite: every folder of programs/ is one, declared by its
# program.txt, a "key: value" a line (docs/developing.md, "Adding a program", says
# which keys). This is the build's reader of those declarations; the scripts
# read them through programs/programs.sh, the tests through
# tests/support/program_list.hpp.
#
# suite_read_programs() sets SUITE_PROGRAM_NAMES (in name order) and, for each
# name, SUITE_PROGRAM_<name>_ABOUT, _ABOUT_HU (the same in Hungarian, for
# the web page), _ENCODING (utf-8 or cp1250), _INPUT (keys or answers), _KEYS
# (the keys a key program waits for, a list), _READS and _CREATES (lists of
# files) and _DECLARATION (the file's path).
set(SUITE_PROGRAM_KEYS about about-hu encoding input keys prints-reals reads creates dialogue
                       bench-dialogue)

function(suite_read_programs)
  set(folder ${PROJECT_SOURCE_DIR}/programs)
  # A folder added or removed is noticed at the next build.
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${folder}/*)
  set(names)
  foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY ${entry})
      continue()
    endif()
    get_filename_component(name ${entry} NAME)
    set(file ${entry}/program.txt)
    if(NOT name MATCHES "^[a-z0-9-]+$")
      message(FATAL_ERROR "programs/${name}: a program's name is lower-case letters, digits and '-'")
    endif()
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "programs/${name} has no program.txt: each folder of programs/ is a "
                          "program, declared there (docs/developing.md, \"Adding a program\")")
    endif()
    if(NOT EXISTS ${entry}/CMakeLists.txt)
      message(FATAL_ERROR "programs/${name} has no CMakeLists.txt")
    endif()
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    list(APPEND names ${name})

    # Each line as "\n<line>", so that a key is found only at a line's start.
    file(READ ${file} text)
    string(REPLACE "\r" "" text "${text}")
    string(PREPEND text "\n")
    set(rest "${text}")
    foreach(key IN LISTS SUITE_PROGRAM_KEYS)
      set(value "")
      if(text MATCHES "\n${key}:([^\n]*)")
        string(STRIP "${CMAKE_MATCH_1}" value)
        string(REGEX REPLACE "\n${key}:[^\n]*" "" rest "${rest}")
        # Counted without their values, which may hold a ';'.
        string(REGEX REPLACE "\n${key}:[^\n]*" "\n${key}:" keys_only "${text}")
        string(REGEX MATCHALL "\n${key}:" found "${keys_only}")
        list(LENGTH found count)
        if(count GREATER 1)
          message(FATAL_ERROR "programs/${name}/program.txt: ${key} given twice")
        endif()
      endif()
      string(TOUPPER ${key} var)
      string(REPLACE "-" "_" var ${var})
      set(${var} "${value}")
    endforeach()
    string(REGEX REPLACE "\n#[^\n]*" "" rest "${rest}")
    if(NOT rest MATCHES "^[ \t\n]*$")
      string(STRIP "${rest}" rest)
      string(REGEX MATCH "^[^\n]*" line "${rest}")
      list(JOIN SUITE_PROGRAM_KEYS ", " known)
      message(FATAL_ERROR "programs/${name}/program.txt: '${line}' is no line 'KEY: value' of a "
                          "known key (${known})")
    endif()
    foreach(check "ENCODING;^(utf-8|cp1250)$;utf-8 or cp1250" "INPUT;^(keys|answers)$;keys or answers"
                  "PRINTS_REALS;^(yes|no)$;yes or no" "ABOUT;.;a line of text"
                  "ABOUT_HU;.;a line of text")
      list(GET check 0 var)
      list(GET check 1 pattern)
      list(GET check 2 what)
      if(NOT "${${var}}" MATCHES "${pattern}")
        string(TOLOWER ${var} key)
        string(REPLACE "_" "-" key ${key})
        message(FATAL_ERROR "programs/${name}/program.txt: '${key}: ${${var}}': ${key} takes ${what}")
      endif()
    endforeach()
    separate_arguments(KEYS UNIX_COMMAND "${KEYS}")
    if((INPUT STREQUAL "keys" AND KEYS STREQUAL "")
       OR (NOT INPUT STREQUAL "keys" AND NOT KEYS STREQUAL ""))
      message(FATAL_ERROR "programs/${name}/program.txt: a program whose input is keys names the "
                          "keys it waits for (keys:), and only such a program")
    endif()
    foreach(key IN LISTS KEYS)
      if(NOT key MATCHES "^(esc|up|down|home|end|pgup|pgdn|any|[0-9])$")
        message(FATAL_ERROR "programs/${name}/program.txt: '${key}' is no key keys: takes "
                            "(esc up down home end pgup pgdn any, or a digit)")
      endif()
    endforeach()
    separate_arguments(READS UNIX_COMMAND "${READS}")
    separate_arguments(CREATES UNIX_COMMAND "${CREATES}")
    foreach(data IN LISTS READS)
      if(NOT EXISTS ${entry}/${data})
        message(FATAL_ERROR "programs/${name}/program.txt: it reads ${data}, which its folder lacks")
      endif()
    endforeach()

    set(SUITE_PROGRAM_${name}_ABOUT "${ABOUT}" PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_ABOUT_HU "${ABOUT_HU}" PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_ENCODING ${ENCODING} PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_INPUT ${INPUT} PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_KEYS ${KEYS} PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_READS ${READS} PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_CREATES ${CREATES} PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_DECLARATION ${file} PARENT_SCOPE)
  endforeach()
  set(SUITE_PROGRAM_NAMES ${names} PARENT_SCOPE)
endfunction()

# suite_write_program_declarations(<file>): the declarations as C++ initialisers,
# {"name", R"(text)"}, for a test that cannot read the source tree where it
# runs (the Windows console test); it parses them with the tests' reader.
function(suite_write_program_declarations output)
  set(code "// Made by cmake/ProgramList.cmake from programs/*/program.txt.\n")
  foreach(name IN LISTS SUITE_PROGRAM_NAMES)
    file(READ ${SUITE_PROGRAM_${name}_DECLARATION} text)
    string(APPEND code "{\"${name}\", R\"declaration(${text})declaration\"},\n")
  endforeach()
  # Rewritten only when changed, so that its test is not compiled again for nothing.
  file(WRITE ${output}.new "${code}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
endfunction()
