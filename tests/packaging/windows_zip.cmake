# cmake -DCPACK=... -DCPACK_CONFIG=... -DCONFIG=... -DWORK_DIR=... -DPACKAGE=...
#       -DPROGRAMS=<names> -DSUFFIX=.exe -DPAGER_TEXT=<file> -P windows_zip.cmake
# Makes the zip in WORK_DIR, as cpack -G ZIP makes it for a user, and checks
# that it holds one folder with the programs, the pager's text and the
# read-me, and nothing else.
file(REMOVE_RECURSE ${WORK_DIR})
set(config_option)
if(CONFIG)
  set(config_option -C ${CONFIG})
endif()
execute_process(COMMAND ${CPACK} -G ZIP --config ${CPACK_CONFIG} -B ${WORK_DIR} ${config_option}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

set(zip ${WORK_DIR}/${PACKAGE}.zip)
if(NOT EXISTS ${zip})
  file(GLOB made RELATIVE ${WORK_DIR} ${WORK_DIR}/*.zip)
  message(FATAL_ERROR "cpack made no ${PACKAGE}.zip (but: ${made})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} RESULT_VARIABLE result
                OUTPUT_VARIABLE listing ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot list ${zip}: ${error}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" zipped "${listing}")
list(SORT zipped)

get_filename_component(pager_text ${PAGER_TEXT} NAME)
set(expected ${PACKAGE}/README.txt ${PACKAGE}/${pager_text})
foreach(name IN LISTS PROGRAMS)
  list(APPEND expected ${PACKAGE}/${name}${SUFFIX})
endforeach()
list(SORT expected)

if(NOT zipped STREQUAL expected)
  set(missing ${expected})
  if(zipped)
    list(REMOVE_ITEM missing ${zipped})
  endif()
  set(extra ${zipped})
  list(REMOVE_ITEM extra ${expected})
  list(JOIN missing " " missing)
  list(JOIN extra " " extra)
  message(FATAL_ERROR "${zip} should hold the programs, the pager's text and the read-me "
                      "only.\nMissing: ${missing}\nBesides: ${extra}")
endif()
list(LENGTH zipped count)
message(STATUS "${PACKAGE}.zip holds ${count} files, as it should")
