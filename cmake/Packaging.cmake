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

# The RPM package for Fedora, openSUSE and the other RPM systems, from the
# same install as the .deb and with the same files: `cpack -G RPM` in the
# build folder (needs rpmbuild, from Debian's rpm package). Its library
# dependencies are found by rpmbuild from the binary. The folders the
# system's own packages own (/usr/bin, the hicolor theme's folders, ...) are
# left out of the package's list, so that it owns only its files and its
# documentation folder.
set(CPACK_RPM_PACKAGE_NAME "${CPACK_PACKAGE_NAME}")
set(CPACK_RPM_PACKAGE_LICENSE "MIT")
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Toys")
set(CPACK_RPM_PACKAGE_URL "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_RPM_PACKAGE_SUMMARY "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_RELEASE "1")
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_AUTOPROV OFF)
set(CPACK_RPM_CHANGELOG_FILE "${CMAKE_CURRENT_SOURCE_DIR}/desktop/rpm-changelog")
# No /usr/lib/.build-id links: the .deb has none either, and the program
# ships no debug information to find through them.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none\n%define packager ${CPACK_PACKAGE_CONTACT}")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications
    /usr/share/metainfo
    /usr/share/icons
    /usr/share/icons/hicolor
    /usr/share/icons/hicolor/scalable
    /usr/share/icons/hicolor/scalable/apps
    /usr/share/man
    /usr/share/man/man1
    /usr/share/doc)
foreach(size IN ITEMS 16 32 48 64 128 256)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's wayland platform for a Wayland desktop (without it the program needs
# XWayland), and the desktop's opener for the web pages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

include(CPack)
