# suite_program(<deliverable>
#   MAIN <file>              the unit with main and the dialogue
#   [ROUTINES <files>...]    the routines the tests call directly
#   [TESTS <files>...])      GoogleTest sources
#
# The program is built to bin/<deliverable>; its tests to test-bin/, with
# PROGRAM_PATH naming the built program and PROGRAM_SOURCE_DIR its folder.
function(suite_program name)
  cmake_parse_arguments(P "CONSOLE;CP1250" "MAIN" "ROUTINES;TESTS" ${ARGN})
  if(NOT name IN_LIST SUITE_PROGRAM_NAMES)
    message(FATAL_ERROR "${name} is not in programs/list.txt")
  endif()

  # The routines, as a library the program and its tests share; an interface
  # alone where the program has none of its own.
  set(routines ${name}_routines)
  if(P_ROUTINES)
    add_library(${routines} STATIC ${P_ROUTINES})
    target_include_directories(${routines} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${routines} PUBLIC console PRIVATE suite_options)
    target_compile_options(${routines} PRIVATE ${SUITE_NO_EXCEPTIONS})
  else()
    add_library(${routines} INTERFACE)
    target_include_directories(${routines} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${routines} INTERFACE console)
  endif()

  add_executable(${name} ${P_MAIN})
  target_link_libraries(${name} PRIVATE ${routines} suite_options)
  target_compile_options(${name} PRIVATE ${SUITE_NO_EXCEPTIONS})
  target_link_options(${name} PRIVATE ${SUITE_PROGRAM_LINK_OPTIONS})

  install(TARGETS ${name} RUNTIME DESTINATION bin)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1 DESTINATION share/man/man1)
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})

  # Being replaced by texts converted in the code; only GCC takes this.
  if(P_CP1250)
    if(P_ROUTINES)
      target_compile_options(${routines} PRIVATE -fexec-charset=CP1250)
    endif()
    target_compile_options(${name} PRIVATE -fexec-charset=CP1250)
  endif()

  if(SUITE_TESTS AND P_TESTS)
    add_executable(${name}_test ${P_TESTS})
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_TEST_BIN_DIR})
    target_link_libraries(${name}_test PRIVATE ${routines} suite_test_support suite_options
                                               GTest::gtest_main)
    target_compile_definitions(${name}_test PRIVATE
      PROGRAM_PATH="$<TARGET_FILE:${name}>"
      PROGRAM_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    add_dependencies(${name}_test ${name})
    gtest_discover_tests(${name}_test DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 120)
  endif()
endfunction()
