# The programs for the browser, compiled with Emscripten (Debian's emscripten
# package, or an emsdk whose em++ is on the PATH): Emscripten's own toolchain
# file, found beside em++.
find_program(SUITE_EMXX em++ REQUIRED)
get_filename_component(suite_emxx_real ${SUITE_EMXX} REALPATH)
get_filename_component(suite_emscripten_root ${suite_emxx_real} DIRECTORY)
include(${suite_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# em++ loads node's acorn when it optimizes a link; Debian's node-acorn keeps
# it where node does not look by itself. Every compile and link is told, so
# that a build started without the preset's environment works too.
if(EXISTS /usr/share/nodejs/acorn/package.json)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
