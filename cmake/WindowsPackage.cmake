# cpack -G ZIP in a Windows build: one zip, console-exercises-win64.zip, with
# the sixteen programs, the pager's text beside the pager and a short read-me,
# all in one folder, to unpack and double-click.
# The read-me with Windows line ends, which every Notepad shows.
file(READ ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt readme)
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${CMAKE_BINARY_DIR}/packaging/README.txt "${readme}")
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt DESTINATION .)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME console-exercises)
set(CPACK_PACKAGE_VENDOR console-exercises)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_PACKAGE_FILE_NAME console-exercises-win64)
else()
  set(CPACK_PACKAGE_FILE_NAME console-exercises-win32)
endif()
# For the zip's test: include(CPack) leaves the source package's name in
# CPACK_PACKAGE_FILE_NAME.
set(SUITE_WINDOWS_ZIP_NAME ${CPACK_PACKAGE_FILE_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sixteen small Hungarian console exercises")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The programs without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
