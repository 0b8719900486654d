# suite_program(<deliverable>
#   MAIN <file>              the unit with main and the dialogue
#   [ROUTINES <files>...]    the routines the tests call directly
#   [TESTS <files>...]       GoogleTest sources
#   [CONSOLE]                links the console support (keys and answers)
#   [CP1250])                texts compiled as Windows-1250 bytes
#
# The program is built to bin/<deliverable>; its tests to test-bin/, with
# PROGRAM_PATH naming the built program and PROGRAM_SOURCE_DIR its folder.
function(suite_program name)
  cmake_parse_arguments(P "CONSOLE;CP1250" "MAIN" "ROUTINES;TESTS" ${ARGN})

  set(routines ${name}_routines)
  add_library(${routines} STATIC ${P_ROUTINES})
  if(NOT P_ROUTINES)
    target_sources(${routines} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  target_include_directories(${routines} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${routines} PUBLIC console)
  target_compile_options(${routines} PRIVATE -fno-exceptions -fno-rtti)

  add_executable(${name} ${P_MAIN})
  target_link_libraries(${name} PRIVATE ${routines})
  target_compile_options(${name} PRIVATE -fno-exceptions -fno-rtti)
  # Nothing of the C++ runtime library is used, so the binary need not load it.
  target_link_options(${name} PRIVATE -Wl,--as-needed)

  install(TARGETS ${name} RUNTIME DESTINATION bin)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1 DESTINATION share/man/man1)
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})

  if(P_CP1250)
    target_compile_options(${routines} PRIVATE -fexec-charset=CP1250)
    target_compile_options(${name} PRIVATE -fexec-charset=CP1250)
  endif()

  if(SUITE_TESTS AND P_TESTS)
    add_executable(${name}_test ${P_TESTS})
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_TEST_BIN_DIR})
    target_link_libraries(${name}_test PRIVATE ${routines} suite_test_support GTest::gtest_main)
    target_compile_definitions(${name}_test PRIVATE
      PROGRAM_PATH="$<TARGET_FILE:${name}>"
      PROGRAM_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    add_dependencies(${name}_test ${name})
    gtest_discover_tests(${name}_test DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 120)
  endif()
endfunction()
