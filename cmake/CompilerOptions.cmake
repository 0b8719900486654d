# Options for every target of the suite, each only where the compiler or linker
# takes it, through the INTERFACE library suite_options.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

add_library(suite_options INTERFACE)

# suite_supported_flags(<var> <flags>...): the flags the C++ compiler takes.
function(suite_supported_flags var)
  set(supported)
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "SUITE_HAS${flag}" has)
    check_cxx_compiler_flag(${flag} ${has})
    if(${has})
      list(APPEND supported ${flag})
    endif()
  endforeach()
  set(${var} ${supported} PARENT_SCOPE)
endfunction()

if(MSVC)
  # Sources are UTF-8; reals are computed as written, never contracted.
  target_compile_options(suite_options INTERFACE /W4 /utf-8 /fp:precise /permissive-
                                                 $<$<BOOL:${STRICT_WARNINGS}>:/WX>)
else()
  target_compile_options(suite_options INTERFACE -Wall -Wextra -Wpedantic
                                                 $<$<BOOL:${STRICT_WARNINGS}>:-Werror>)
  # The printed digits of the real-number programs depend on where each
  # rounding happens, so no fused multiply-add, and never fast-math.
  suite_supported_flags(no_contraction -ffp-contract=off)
  target_compile_options(suite_options INTERFACE ${no_contraction})
  # A program's steps name their source files (console/steps.hpp) from the
  # repository's root, wherever it was built: what the page shows beside them.
  suite_supported_flags(relative_file_names -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
  target_compile_options(suite_options INTERFACE ${relative_file_names})
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Clang writes its debug information in DWARF 5 forms that valgrind before
  # 3.20 cannot read, and memcheck then fails every run: version 4 instead.
  suite_supported_flags(dwarf4 -gdwarf-4)
  target_compile_options(suite_options INTERFACE ${dwarf4})
endif()

if(MINGW)
  # printf and scanf are MinGW's own rather than msvcrt's, which writes no
  # more than 17 digits of a large real and reads reals less carefully.
  target_compile_definitions(suite_options INTERFACE __USE_MINGW_ANSI_STDIO=1)
  # A program copied alone to any Windows machine must run there: the C++
  # and GCC runtimes are linked in, so that only system DLLs are loaded.
  target_link_options(suite_options INTERFACE -static)
endif()

# For the test executables, beside suite_options. GCC 12 at -O3 (a Release
# build) reports false positives deep inside libstdc++ as the tests use it: an
# overlap in std::string's copies (-Wrestrict) and a subscript past the array
# in std::sort's heap (-Warray-bounds). Those two are not reported there; the
# programs, which use neither, and every other compiler keep every warning.
add_library(suite_test_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(suite_test_options INTERFACE -Wno-restrict -Wno-array-bounds)
endif()

# The programs use neither exceptions nor run-time type information.
suite_supported_flags(SUITE_NO_EXCEPTIONS -fno-exceptions -fno-rtti)

# Nothing of the C++ runtime library is used, so a program need not load it.
check_linker_flag(CXX "LINKER:--as-needed" SUITE_HAS_AS_NEEDED)
set(SUITE_PROGRAM_LINK_OPTIONS)
if(SUITE_HAS_AS_NEEDED)
  list(APPEND SUITE_PROGRAM_LINK_OPTIONS "LINKER:--as-needed")
endif()

if(EMSCRIPTEN)
  # The web build: a program is its JavaScript, NAME.js, and its WebAssembly
  # beside it, NAME.wasm, which the page compiles as it arrives (streaming)
  # and keeps, rather than decoding it from base64 inside the script at each
  # run. It runs in the page (a factory, `Program`, the page calls for each
  # run, handing it the compiled WebAssembly) and under node (`node NAME.js`,
  # console/web/node_host.js, which reads the .wasm beside it). A program waits
  # for a key or an answer by suspending itself (Asyncify) until the page's
  # promise of one is kept; so the page calls main itself, as an asynchronous
  # call, and then exit, whose work (atexit, the last flush) is the C
  # library's as anywhere.
  list(APPEND SUITE_PROGRAM_LINK_OPTIONS
       -sASYNCIFY -sASYNCIFY_STACK_SIZE=16384 -sEXIT_RUNTIME=1 -sMODULARIZE=1
       -sEXPORT_NAME=Program -sENVIRONMENT=web,node
       -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=[FS,ccall]"
       "-sEXPORTED_FUNCTIONS=[_main,_exit]" -sNODEJS_CATCH_EXIT=0
       -sNODEJS_CATCH_REJECTION=0
       -lnodefs.js "SHELL:--extern-post-js ${PROJECT_SOURCE_DIR}/console/web/node_host.js")
endif()
# The test code itself is compiled unoptimized and with line tables only
# (a failing test's backtrace still names its functions and lines): what the
# tests judge is the programs and their routines, built as a user gets them,
# and optimizing the tests' tables and GoogleTest's templates, with their full
# debug information, took half of a build's time.
if(NOT MSVC)
  target_compile_options(suite_test_options INTERFACE -O0 -g1)
endif()

