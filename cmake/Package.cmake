# `cpack` (run in the build directory) makes twentydays_VERSION_ARCH.deb of the installed tree,
# stripped, with the shared libraries it links found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twentydays)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "You are a small company's new HR manager and live through twenty scripted working days: walking the office, talking with the boss and the staff, posting job ads, handing out forms, reviewing candidates, watching interviews and hiring.")
set(CPACK_PACKAGE_CONTACT "The Twenty Days developers <twentydays@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window draws text with whatever fontconfig finds; these are the faces it looks for first.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
include(CPack)
