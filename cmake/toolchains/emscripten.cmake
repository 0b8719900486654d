# The programs for the browser, compiled with Emscripten (Debian's emscripten
# package, or an emsdk whose em++ is on the PATH): Emscripten's own toolchain
# file, found beside em++.
find_program(SUITE_EMXX em++ REQUIRED)
get_filename_component(suite_emxx_real ${SUITE_EMXX} REALPATH)
get_filename_component(suite_emscripten_root ${suite_emxx_real} DIRECTORY)
include(${suite_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
