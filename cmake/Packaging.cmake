# The Debian package: the program with its desktop entry, metainfo and icons,
# installed under /usr, its library dependencies worked out by dpkg-shlibdeps
# from the binary itself. Build it with `cpack -G DEB` in the build folder.

set(CPACK_PACKAGE_NAME "orv-vestral-number")
set(CPACK_PACKAGE_VENDOR "Orv Forum")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the Vestral Number of a first name and birth day")
set(CPACK_PACKAGE_DESCRIPTION
    "A small numerology program: type a first, a middle and a last name, pick the
birth day, month and year, and it shows the Vestral Number of the first name
and birth day with its reading.")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.orvforum.example")
set(CPACK_PACKAGE_CONTACT "Orv Forum packaging <packaging@orvforum.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's wayland platform for a Wayland desktop (without it the program needs
# XWayland), and the desktop's opener for the web pages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

include(CPack)
