# The suite's one list of programs, programs/list.txt: folder | encoding |
# input | description | Hungarian description. Sets SUITE_PROGRAM_NAMES (in
# list order) and, for each name, SUITE_PROGRAM_<name>_ENCODING, _INPUT,
# _DESCRIPTION and _DESCRIPTION_HU.
function(suite_read_program_list list_file)
  file(STRINGS ${list_file} lines ENCODING UTF-8)
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(NOT line MATCHES
       "^([a-z0-9-]+) *\\| *(utf-8|cp1250) *\\| *(keys|answers) *\\| *([^|]*[^| ]) *\\| *([^|]+)$")
      message(FATAL_ERROR "${list_file}: cannot read the line '${line}'")
    endif()
    set(name ${CMAKE_MATCH_1})
    list(APPEND names ${name})
    set(SUITE_PROGRAM_${name}_ENCODING ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_INPUT ${CMAKE_MATCH_3} PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_DESCRIPTION "${CMAKE_MATCH_4}" PARENT_SCOPE)
    set(SUITE_PROGRAM_${name}_DESCRIPTION_HU "${CMAKE_MATCH_5}" PARENT_SCOPE)
  endforeach()
  set(SUITE_PROGRAM_NAMES ${names} PARENT_SCOPE)

  # A folder the list does not name would be built by nobody: say so at once.
  file(GLOB folders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/programs/*)
  foreach(folder IN LISTS folders)
    get_filename_component(name ${folder} NAME)
    if(IS_DIRECTORY ${folder} AND NOT name IN_LIST names)
      message(FATAL_ERROR "programs/${name} is not in ${list_file}")
    endif()
  endforeach()
  foreach(name IN LISTS names)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/programs/${name}/CMakeLists.txt)
      message(FATAL_ERROR "${list_file} names ${name}, but programs/${name}/CMakeLists.txt is missing")
    endif()
  endforeach()
endfunction()
