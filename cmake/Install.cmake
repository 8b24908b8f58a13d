# What `cmake --install <build> --prefix P` puts on a player's machine, and the Debian package
# scripts/package makes of it with CPack. The installed game reads its content from
# P/share/velmora, which it finds from its own location (P/bin/../share/velmora).
include(GNUInstallDirs)
# Installing (and packing) needs the game alone, not every test and benchmark the folder builds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The name the desktop, the icon theme and software centres know the game by.
set(VELMORA_APP_ID "org.velmora.Velmora" CACHE STRING "The game's reverse-DNS application id")
# The game's page, and where the metainfo's screenshots (docs/screens) are published.
set(VELMORA_HOMEPAGE "https://velmora.org" CACHE STRING "The game's home page")
set(VELMORA_SCREENSHOT_URL "${VELMORA_HOMEPAGE}/screens" CACHE STRING
  "Where docs/screens is published, for the metainfo's screenshots")
# The release the metainfo names, with its date (YYYY-MM-DD).
set(VELMORA_RELEASE_DATE "2027-01-01" CACHE STRING "The date of this version's release")

set(velmora_packaging "${PROJECT_SOURCE_DIR}/packaging")
set(velmora_data_dir "${CMAKE_INSTALL_DATADIR}/velmora")

install(TARGETS velmora RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The content as shipped; the folder itself becomes share/velmora.
install(DIRECTORY "${VELMORA_CONTENT_DIR}/" DESTINATION "${velmora_data_dir}")

configure_file("${velmora_packaging}/velmora.desktop.in"
  "${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.desktop" @ONLY)
configure_file("${velmora_packaging}/velmora.metainfo.xml.in"
  "${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The icons rendered from packaging/icons/velmora.svg (scripts/make-icons), and the drawing itself.
foreach(size 48 64 128 256 512)
  install(FILES "${velmora_packaging}/icons/${size}x${size}/velmora.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${VELMORA_APP_ID}.png")
endforeach()
install(FILES "${velmora_packaging}/icons/velmora.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${VELMORA_APP_ID}.svg")

configure_file("${velmora_packaging}/velmora.6.in" "${PROJECT_BINARY_DIR}/packaging/velmora.6" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/velmora.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# The licence files, with the player's README and the command-line reference.
file(GLOB velmora_licences "${PROJECT_SOURCE_DIR}/LICENSE*" "${PROJECT_SOURCE_DIR}/COPYING*")
install(FILES ${velmora_licences} "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/docs/CommandLine.md"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/velmora")

# The Debian package: scripts/package. Its library dependencies come from the binary
# (dpkg-shlibdeps); the fonts the content names are files, not libraries, so they are listed.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "velmora")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <games@velmora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Roguelite tactics: one battleship against the sectors")
set(CPACK_PACKAGE_DESCRIPTION
  "A single-player roguelite tactics game. A fleet admiral in command of one battleship crosses\n"
  "generated sectors of star systems, meets branching events, shops and expeditions, and fights\n"
  "in real time on a hex battlefield that can be paused. Chapters, unlocks and officers carry\n"
  "over between runs.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMORA_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
include(CPack)
