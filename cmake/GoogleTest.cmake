# GoogleTest for the tests: the system's where find_package finds it, otherwise
# built from source, from FETCHCONTENT_SOURCE_DIR_GOOGLETEST when that is set
# (Debian's googletest package installs one in /usr/src/googletest, used when
# present), otherwise from the release archive fetched at configure time.
# Without any of them the programs are still built and the tests left out.
# Sets SUITE_TESTS.
include(FetchContent)

set(SUITE_GTEST_VERSION 1.14.0)
set(SUITE_GTEST_URL
    https://github.com/google/googletest/archive/refs/tags/v${SUITE_GTEST_VERSION}.tar.gz)
set(SUITE_GTEST_SHA256 8ad598c73ad796e0d8280b082cebd82a630d73e73cd3c70057938a6501bba5d7)

set(SUITE_TESTS OFF)
if(NOT BUILD_TESTING)
  message(STATUS "Tests: left out (BUILD_TESTING is off)")
  return()
endif()
if(WIN32)
  # They drive the programs through POSIX pipes and pseudo-terminals: they
  # judge a Windows build from a POSIX one (SUITE_PROGRAM_DIR).
  message(STATUS "Tests: the Windows console test only")
  return()
endif()
if(EMSCRIPTEN)
  # The dialogue tests judge the web build from a native one, under node
  # (SUITE_PROGRAM_DIR, SUITE_LAUNCHER); here are the browser tests (web/).
  message(STATUS "Tests: the browser tests only")
  return()
endif()
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  # CTest finds the tests by running each test executable, which a cross
  # build's can do here only through an emulator.
  message(STATUS "Tests: left out: a cross build without CMAKE_CROSSCOMPILING_EMULATOR "
                 "cannot run them here (set one in the toolchain file, such as "
                 "qemu-aarch64, or judge its programs from a native build's dialogue "
                 "tests: SUITE_PROGRAM_DIR, SUITE_LAUNCHER)")
  return()
endif()

find_package(GTest QUIET)
if(GTest_FOUND)
  message(STATUS "Tests: with the system's GoogleTest")
  set(SUITE_TESTS ON)
  return()
endif()

if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND EXISTS /usr/src/googletest/CMakeLists.txt)
  set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST /usr/src/googletest
      CACHE PATH "GoogleTest's source folder, used instead of a download")
endif()

set(source ${SUITE_GTEST_URL})
if(FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
  message(STATUS "Tests: GoogleTest built from ${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}")
else()
  # A machine without the network must still configure: try the download
  # first, and leave the tests out, saying why, when it cannot be had.
  set(archive ${CMAKE_BINARY_DIR}/_deps/googletest-${SUITE_GTEST_VERSION}.tar.gz)
  if(NOT EXISTS ${archive})
    file(DOWNLOAD ${SUITE_GTEST_URL} ${archive}.part TIMEOUT 60 STATUS status)
    list(GET status 0 code)
    if(NOT code EQUAL 0)
      list(GET status 1 why)
      file(REMOVE ${archive}.part)
      message(STATUS "Tests: left out: GoogleTest is not installed and could not be "
                     "fetched (${why}); install it (Debian: libgtest-dev) or set "
                     "FETCHCONTENT_SOURCE_DIR_GOOGLETEST to its source folder")
      return()
    endif()
    file(RENAME ${archive}.part ${archive})
  endif()
  set(source ${archive})
  message(STATUS "Tests: GoogleTest ${SUITE_GTEST_VERSION} fetched")
endif()

FetchContent_Declare(googletest
  URL ${source}
  URL_HASH SHA256=${SUITE_GTEST_SHA256}
  DOWNLOAD_EXTRACT_TIMESTAMP ON
  FIND_PACKAGE_ARGS NAMES GTest)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
FetchContent_MakeAvailable(googletest)
if(NOT TARGET GTest::gtest_main)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
set(SUITE_TESTS ON)
