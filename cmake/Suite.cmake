# suite_program(<deliverable>
#   MAIN <file>                the unit with main and the dialogue
#   [ROUTINES <files>...]      the routines the tests call directly
#   [PLATFORM_ROUTINES <names>...]
#                              routines the system does its own way: <name>_posix.cpp
#                              or <name>_windows.cpp, whichever the build is for
#   [LIBRARIES <targets>...]   what the program needs beside the console
#                              (extended for the real-number programs)
#   [TESTS <files>...]         GoogleTest sources: dialogue_test.cpp,
#                              terminal_test.cpp and unit tests (any other name)
#   [SYSTEM_TESTS <files>...]  GoogleTest sources that run the built program
#                              in a way of their own, such as killing it at
#                              random moments
#   [STEPS])                   its routines report their steps (console/steps.hpp)
#
# The program is built to bin/<deliverable>; its tests to test-bin/, with
# PROGRAM_PATH naming the built program and PROGRAM_SOURCE_DIR its folder, and
# the target <deliverable>_tests builds them all. What its program.txt
# declares is taken from there: the files it reads where it is started are
# installed where a user starts it, and the build stops when its sources
# disagree with its encoding or its input (cmake/CheckProgramTexts.cmake).
#
# A program with STEPS links the sink of its build: none natively, the page's
# in the web build. Its unit tests record the steps of the routines they call
# (tests/support/step_recorder.hpp), and with the tests comes test-bin/
# <deliverable>-steps, the program linked with a writer of its steps
# (tests/support/step_writer.cpp), which the system tests run as
# STEPS_PROGRAM_PATH.
function(suite_program name)
  cmake_parse_arguments(P "STEPS" "MAIN" "ROUTINES;PLATFORM_ROUTINES;LIBRARIES;TESTS;SYSTEM_TESTS" ${ARGN})
  if(NOT name IN_LIST SUITE_PROGRAM_NAMES)
    message(FATAL_ERROR "suite_program(${name}): no folder programs/${name} declares it")
  endif()
  set(P_DATA ${SUITE_PROGRAM_${name}_READS})

  if(WIN32)
    list(TRANSFORM P_PLATFORM_ROUTINES APPEND _windows.cpp)
  else()
    list(TRANSFORM P_PLATFORM_ROUTINES APPEND _posix.cpp)
  endif()
  list(APPEND P_ROUTINES ${P_PLATFORM_ROUTINES})

  # The routines, as a library the program and its tests share; an interface
  # alone where the program has none of its own.
  set(routines ${name}_routines)
  if(P_ROUTINES)
    add_library(${routines} STATIC ${P_ROUTINES})
    target_include_directories(${routines} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${routines} PUBLIC console ${P_LIBRARIES} PRIVATE suite_options)
    target_compile_options(${routines} PRIVATE ${SUITE_NO_EXCEPTIONS})
  else()
    add_library(${routines} INTERFACE)
    target_include_directories(${routines} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${routines} INTERFACE console ${P_LIBRARIES})
  endif()

  add_executable(${name} ${P_MAIN})
  target_link_libraries(${name} PRIVATE ${routines} suite_options)
  target_compile_options(${name} PRIVATE ${SUITE_NO_EXCEPTIONS})
  target_link_options(${name} PRIVATE ${SUITE_PROGRAM_LINK_OPTIONS})
  if(P_STEPS)
    if(EMSCRIPTEN)
      target_link_libraries(${name} PRIVATE console_steps_web)
    else()
      target_link_libraries(${name} PRIVATE console_steps_none)
    endif()
  endif()
  if(EMSCRIPTEN)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS
                 ${PROJECT_SOURCE_DIR}/console/web/node_host.js)
    # In the page a program starts in its home folder, where its files are
    # laid; under node it starts where node was started, as anywhere.
    foreach(file IN LISTS P_DATA)
      get_filename_component(base ${file} NAME)
      target_link_options(${name} PRIVATE
                          "SHELL:--embed-file ${CMAKE_CURRENT_SOURCE_DIR}/${file}@/home/web_user/${base}")
      set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
  endif()

  # Its declaration against its own sources, checked again whenever one changes.
  set(sources ${P_MAIN} ${P_ROUTINES})
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(JOIN sources "|" joined)
  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}_texts.checked)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DENCODING=${SUITE_PROGRAM_${name}_ENCODING}
            -DINPUT=${SUITE_PROGRAM_${name}_INPUT} -DMAIN=${CMAKE_CURRENT_SOURCE_DIR}/${P_MAIN}
            -DSOURCES=${joined} -DSTAMP=${checked}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckProgramTexts.cmake
    DEPENDS ${sources} ${SUITE_PROGRAM_${name}_DECLARATION}
            ${PROJECT_SOURCE_DIR}/cmake/CheckProgramTexts.cmake
    COMMENT "Checking ${name}'s texts against its declaration"
    VERBATIM)
  target_sources(${name} PRIVATE ${checked})

  if(WIN32)
    # One folder to unpack and double-click in: the programs at its top, no
    # manual pages, and a program's files beside it, where a double-click
    # starts it.
    install(TARGETS ${name} RUNTIME DESTINATION .)
    if(P_DATA)
      install(FILES ${P_DATA} DESTINATION .)
    endif()
  else()
    install(TARGETS ${name} RUNTIME DESTINATION bin)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1)
      install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.1 DESTINATION share/man/man1)
    endif()
    if(P_DATA)
      install(FILES ${P_DATA} DESTINATION share/console-exercises/${name})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})

  if(SUITE_TESTS)
    add_custom_target(${name}_tests)
    # Four kinds of test, each an executable and a CTest label of its own:
    # dialogue_test.cpp runs the built program through pipes (and so can judge
    # another build through a launcher), terminal_test.cpp runs it under a
    # pseudo-terminal, the system tests run it as they say, and every other
    # file calls the routines directly.
    set(unit_tests)
    set(dialogue_tests)
    set(terminal_tests)
    foreach(file IN LISTS P_TESTS)
      get_filename_component(base ${file} NAME)
      if(base STREQUAL "dialogue_test.cpp")
        list(APPEND dialogue_tests ${file})
      elseif(base STREQUAL "terminal_test.cpp")
        list(APPEND terminal_tests ${file})
      else()
        list(APPEND unit_tests ${file})
      endif()
    endforeach()
    suite_test(${name} ${name}_test unit 120 "${unit_tests}")
    suite_test(${name} ${name}_dialogue_test dialogue 120 "${dialogue_tests}")
    suite_test(${name} ${name}_terminal_test terminal 120 "${terminal_tests}")
    # A system test starts the program hundreds of times: under the
    # sanitizers, on a busy machine, that takes minutes.
    suite_test(${name} ${name}_system_test system 600 "${P_SYSTEM_TESTS}")
    if(P_STEPS)
      suite_steps_builds(${name} "${P_MAIN}" "${unit_tests}" "${dialogue_tests}"
                         "${terminal_tests}" "${P_SYSTEM_TESTS}")
    endif()
  endif()
endfunction()

# suite_steps_builds(<program> <main> <unit> <dialogue> <terminal> <system>):
# the sinks of a program with STEPS in its tests, and its test build with the
# step writer. A test that runs the program but never calls a routine that
# reports links the sink that drops every step, in case it calls one after all.
function(suite_steps_builds name main unit dialogue terminal system)
  if(unit)
    target_link_libraries(${name}_test PRIVATE suite_step_recorder)
  endif()
  foreach(kind dialogue terminal system)
    if(${kind})
      target_link_libraries(${name}_${kind}_test PRIVATE console_steps_none)
    endif()
  endforeach()
  add_executable(${name}-steps ${main})
  set_target_properties(${name}-steps PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_TEST_BIN_DIR})
  target_link_libraries(${name}-steps PRIVATE ${name}_routines suite_step_writer suite_options)
  target_compile_options(${name}-steps PRIVATE ${SUITE_NO_EXCEPTIONS})
  if(system)
    add_dependencies(${name}_system_test ${name}-steps)
    target_compile_definitions(${name}_system_test
      PRIVATE STEPS_PROGRAM_PATH="$<TARGET_FILE:${name}-steps>")
  endif()
endfunction()

# suite_test(<program> <target> <label> <timeout> <sources>): one test
# executable, each of its tests given <timeout> seconds.
function(suite_test name target label timeout sources)
  if(NOT sources)
    return()
  endif()
  suite_gtest(${target} PREFIX ${name} LABEL ${label} TIMEOUT ${timeout} SOURCES ${sources}
              LIBRARIES ${name}_routines suite_test_support)
  target_compile_definitions(${target} PRIVATE
    PROGRAM_PATH="$<TARGET_FILE:${name}>"
    PROGRAM_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  add_dependencies(${target} ${name})
  add_dependencies(${name}_tests ${target})
endfunction()

# suite_gtest(<target> PREFIX <prefix> LABEL <label> [TIMEOUT <seconds>]
#             SOURCES <files>... [LIBRARIES <libraries>...])
#
# A GoogleTest executable in test-bin/, built with the suite's options and
# linked with the libraries given and GoogleTest's main. CTest finds each of
# its tests as <prefix>.<Suite>.<Test>, with the label given and a time limit
# of TIMEOUT seconds (120 unless given). A cross build's are found when CTest
# runs them, through the emulator, so that building never runs one.
function(suite_gtest target)
  cmake_parse_arguments(T "" "PREFIX;LABEL;TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT T_PREFIX OR NOT T_LABEL OR NOT T_SOURCES)
    message(FATAL_ERROR "suite_gtest(${target}): PREFIX, LABEL and SOURCES are needed")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${target} ${T_SOURCES})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_TEST_BIN_DIR})
  target_link_libraries(${target} PRIVATE ${T_LIBRARIES} suite_options suite_test_options
                                          GTest::gtest_main)
  suite_gtest_header(${target})
  suite_unity(${target})
  set(discovery_mode POST_BUILD)
  if(CMAKE_CROSSCOMPILING)
    set(discovery_mode PRE_TEST)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE ${discovery_mode} DISCOVERY_TIMEOUT 30
                       TEST_PREFIX "${T_PREFIX}." PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS ${T_LABEL})
endfunction()

# suite_gtest_header(<target>): <target>'s test files take GoogleTest's
# header precompiled, once for all of them: parsing it was most of the time
# of compiling a test file. Every test target is compiled with the same
# options (suite_options, suite_test_options), which a shared one needs.
function(suite_gtest_header target)
  if(NOT TARGET suite_gtest_header)
    set(source ${CMAKE_BINARY_DIR}/suite_gtest_header.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// GoogleTest's header, precompiled for every test target.\n")
    add_library(suite_gtest_header OBJECT ${source})
    target_link_libraries(suite_gtest_header PRIVATE suite_options suite_test_options GTest::gtest)
    target_precompile_headers(suite_gtest_header PRIVATE <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM suite_gtest_header)
endfunction()

# suite_unity(<target>): <target>'s files compiled as one (a unity build):
# what each test file costs beside its own code, GoogleTest's templates
# instantiated and written out again, is paid once a target. So the names in
# the anonymous namespaces of one target's files must not clash.
function(suite_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
endfunction()

