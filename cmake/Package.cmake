# `cpack` (run in the build directory) makes twentydays_VERSION_ARCH.deb of the installed tree
# for /usr, laid out as Debian lays out a game (the program in /usr/games), with the shared
# libraries it links found by dpkg-shlibdeps, stripped, its debug information split into .debug
# files under debug/ beside the package (cmake/DebianGamesLayout.cmake). Two runs from the same tree give the same bytes: the
# files' times are the last commit's (SOURCE_DATE_EPOCH), owners root.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twentydays)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "You are a small company's new HR manager and live through twenty scripted
working days: walking the office, talking with the boss and the staff,
posting job ads, handing out application forms, reviewing candidates,
watching interviews and hiring, and seeing the company through an employee
of the month, a speech and a conference.
.
The game speaks ten languages, eight of them voiced on the first ten days.
It plays with mouse and keyboard, touch or a game controller.")
set(CPACK_PACKAGE_CONTACT "${TD_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TD_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped by the staged tree's script, which keeps the debug information first.
set(CPACK_STRIP_FILES OFF)
# The window draws text with whatever fontconfig finds; these are the faces it looks for first.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# Debian's place for a game's program and the debug split, done on the staged tree before it is packed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianGamesLayout.cmake)

# The time every file of the package carries, worked out when cpack runs (CPackProject.cmake.in).
configure_file(${CMAKE_SOURCE_DIR}/cmake/CPackProject.cmake.in ${CMAKE_BINARY_DIR}/CPackProject.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProject.cmake)
include(CPack)
