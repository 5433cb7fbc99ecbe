# A Debian package of the installed tree (`make package`, or `cpack -G DEB` in a Release build folder).
# dpkg-shlibdeps names the packages of the shared libraries the programs link (Qt's widgets, print
# support, gui and core, libxlsxwriter, libzip, libfreexl, ICU); the rest is what the program needs at run
# time without linking it: the CJK fonts its tables and windows name, and Qt's own Chinese translation.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kelvora developers")
set(CPACK_PACKAGE_CONTACT "The Kelvora developers <kelvora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Timetabling program for one school (Chinese user interface)")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvora builds, adjusts, checks and prints the weekly timetables of a school's classes, teachers and rooms.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
