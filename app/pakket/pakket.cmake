# The Debian package, made from what `cmake --install` puts in place:
#   cmake --build build --target package      (gives build/tralalino_2.0_amd64.deb)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tralalino)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tralalino_${PROJECT_VERSION}_amd64)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "Pavoli <info@pavoli.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pavoli <info@pavoli.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.pavoli.example/tralalino/)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "sing along with children's songs and discover classical music
Tralalino 2 is a Dutch sing-along and music-discovery program for young
children. The child types its name, picks a theme and clicks song titles to
hear tunes and sung versions, and to read lyrics or sheet music. It explores
97 classical compositions on a century timeline and finds songs and
compositions by their first letters.")
# The libraries as dpkg-shlibdeps finds them, and what the program reads beside them: the
# font metric-compatible with the design's Arial.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Dutch words on the yes and no buttons of the message boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The General MIDI soundfont, which the program loads only when its own (Geluid/tralalino.sf3)
# will not load: the package holds the instruments it plays.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fluid-soundfont-gm")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installs with the prefix /usr into the package's tree, so the desktop entry names /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The members' times and the archive's own: the last commit's.
if(TRALALINO_BRONDATUM)
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/pakketdatum.cmake)
    file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE}
         CONTENT "set(ENV{SOURCE_DATE_EPOCH} ${TRALALINO_BRONDATUM})\n")
endif()
include(CPack)
