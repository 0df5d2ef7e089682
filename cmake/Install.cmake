# What `cmake --install` puts where (GNU layout under the prefix):
#   bin/twentydays                         the game (and any front-end module beside it, below)
#   share/twentydays/                      the game's data, found relative to the binary
#   share/applications/, share/metainfo/   the desktop entry and the AppStream description
#   share/icons/hicolor/NxN/apps/          the icon at every size tools/make_icons.py draws
#   share/man/man6/twentydays.6            the manual page
# and cmake/Package.cmake makes a Debian package of the same tree.
set(TD_APP_ID org.twentydays.TwentyDays)

# Every program and loadable module the root file defines is part of the game (tests and
# benchmarks live in their own directories). A module goes under lib/twentydays/.
get_property(td_root_targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS td_root_targets)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  elseif(type STREQUAL "MODULE_LIBRARY" OR type STREQUAL "SHARED_LIBRARY")
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/twentydays)
  endif()
endforeach()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/twentydays)

set(TD_VERSION ${PROJECT_VERSION})
configure_file(${CMAKE_SOURCE_DIR}/dist/${TD_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/dist/${TD_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/twentydays.6 ${CMAKE_BINARY_DIR}/dist/twentydays.6 @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/dist/twentydays.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/twentydays)

file(GLOB td_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/icons/*.png)
foreach(icon IN LISTS td_icons)
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TD_APP_ID}.png)
endforeach()

include(${CMAKE_SOURCE_DIR}/cmake/Package.cmake)
