# What `cmake --install` puts where (GNU layout under the prefix):
#   bin/twentydays                         the game (and any front-end module beside it, below)
#   share/twentydays/                      the game's data, found relative to the binary
#   share/applications/, share/metainfo/   the desktop entry and the AppStream description
#   share/icons/hicolor/NxN/apps/          the icon at every size tools/make_icons.py draws
#   share/man/man6/twentydays.6.gz         the manual page, compressed
#   share/doc/twentydays/                  README.md, copyright, changelog.gz
# and cmake/Package.cmake makes a Debian package of the same tree.
set(TD_APP_ID org.twentydays.twentydays)
# Folders as a distribution makes them, whatever the umask of whoever installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# Every program and loadable module the root file defines is part of the game (tests and
# benchmarks live in their own directories). A module goes under TD_MODULE_INSTALL_DIR.
get_property(td_root_targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS td_root_targets)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  elseif(type STREQUAL "MODULE_LIBRARY" OR type STREQUAL "SHARED_LIBRARY")
    install(TARGETS ${target} LIBRARY DESTINATION ${TD_MODULE_INSTALL_DIR})
  endif()
endforeach()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/twentydays)

set(TD_VERSION ${PROJECT_VERSION})
# The store listing's pictures: the README's gallery as the project's forge serves its files.
set(TD_SCREENSHOT_URL "${PROJECT_HOMEPAGE_URL}/raw/branch/main/docs/screenshots")
configure_file(${CMAKE_SOURCE_DIR}/dist/${TD_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/dist/${TD_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/twentydays.6 ${CMAKE_BINARY_DIR}/dist/twentydays.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/debian/copyright ${CMAKE_BINARY_DIR}/dist/copyright @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the Debian changelog (made from CHANGELOG.md) go compressed.
set(td_dist ${CMAKE_BINARY_DIR}/dist)
add_custom_command(OUTPUT ${td_dist}/twentydays.6.gz
  COMMAND ${CMAKE_COMMAND} -DIN=${td_dist}/twentydays.6 -DOUT=${td_dist}/twentydays.6.gz -P ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake
  DEPENDS ${td_dist}/twentydays.6 ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake VERBATIM)
add_custom_command(OUTPUT ${td_dist}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${CMAKE_SOURCE_DIR}/CHANGELOG.md -DOUT=${td_dist}/changelog -DPACKAGE=twentydays
          "-DMAINTAINER=${TD_MAINTAINER}" -P ${CMAKE_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${td_dist}/changelog -DOUT=${td_dist}/changelog.gz -P ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/cmake/DebianChangelog.cmake ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake
  VERBATIM)
add_custom_target(td_dist_files ALL DEPENDS ${td_dist}/twentydays.6.gz ${td_dist}/changelog.gz)
install(FILES ${td_dist}/twentydays.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The licence is in the copyright file, as Debian keeps it.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${td_dist}/copyright ${td_dist}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/twentydays)

file(GLOB td_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/icons/*.png)
foreach(icon IN LISTS td_icons)
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TD_APP_ID}.png)
endforeach()

include(${CMAKE_SOURCE_DIR}/cmake/Package.cmake)
