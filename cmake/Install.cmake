# cmake --install: the program, its cooked data, and what a desktop and a distribution ask for
# (menu entry, icons, AppStream metadata, manual page, copyright); CPack makes the .deb of it.
set(STARDOOR_PKG ${CMAKE_BINARY_DIR}/packaging)
set(STARDOOR_PKG_SRC ${CMAKE_SOURCE_DIR}/packaging)
find_program(STARDOOR_RSVG rsvg-convert REQUIRED)
find_program(STARDOOR_GZIP gzip REQUIRED)

# The icon at the sizes desktops look for, drawn from the one SVG.
set(STARDOOR_ICON_SIZES 16 24 32 48 64 128 256 512)
set(STARDOOR_ICONS "")
foreach(size ${STARDOOR_ICON_SIZES})
  set(png ${STARDOOR_PKG}/icons/${size}x${size}/stardoor.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${STARDOOR_PKG}/icons/${size}x${size}
    COMMAND ${STARDOOR_RSVG} -w ${size} -h ${size} -o ${png} ${STARDOOR_PKG_SRC}/stardoor.svg
    DEPENDS ${STARDOOR_PKG_SRC}/stardoor.svg VERBATIM)
  list(APPEND STARDOOR_ICONS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${STARDOOR_PKG_SRC}/stardoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Screens of the gallery that show the game best; `screenshots` renders them into build/screenshots,
# to be put at the homepage where the metadata points.
set(STARDOOR_SCREENSHOTS title scene01 scene08 puzzle06)
set(STARDOOR_CAPTION_title "The star door at night")
set(STARDOOR_CAPTION_scene01 "The overgrown jungle ruin")
set(STARDOOR_CAPTION_scene08 "Torch-lit halls below the ground")
set(STARDOOR_CAPTION_puzzle06 "One of fifteen puzzles")
set(STARDOOR_SCREENSHOTS_XML "")
set(STARDOOR_SHOT_FILES "")
set(STARDOOR_SHOT_NAMES "")
set(kind " type=\"default\"")
foreach(shot ${STARDOOR_SCREENSHOTS})
  string(APPEND STARDOOR_SCREENSHOTS_XML
    "    <screenshot${kind}>\n      <caption>${STARDOOR_CAPTION_${shot}}</caption>\n"
    "      <image type=\"source\" width=\"960\" height=\"540\">"
    "${STARDOOR_HOMEPAGE}screenshots/${shot}.png</image>\n    </screenshot>\n")
  set(kind "")
  list(APPEND STARDOOR_SHOT_FILES ${CMAKE_BINARY_DIR}/screenshots/${shot}.png)
  list(APPEND STARDOOR_SHOT_NAMES ${shot}.png)
endforeach()
add_custom_command(OUTPUT ${STARDOOR_SHOT_FILES}
  COMMAND $<TARGET_FILE:gallery> ${CMAKE_BINARY_DIR}/screenshots/gallery
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/screenshots/gallery
          ${CMAKE_COMMAND} -E copy ${STARDOOR_SHOT_NAMES} ${CMAKE_BINARY_DIR}/screenshots
  DEPENDS gallery assets VERBATIM)
add_custom_target(screenshots DEPENDS ${STARDOOR_SHOT_FILES})

configure_file(${STARDOOR_PKG_SRC}/stardoor.metainfo.xml.in
               ${STARDOOR_PKG}/${STARDOOR_APP_ID}.metainfo.xml @ONLY)
configure_file(${STARDOOR_PKG_SRC}/stardoor.6.in ${STARDOOR_PKG}/stardoor.6 @ONLY)
configure_file(${STARDOOR_PKG_SRC}/changelog.in ${STARDOOR_PKG}/changelog @ONLY)

# The copyright file: the game's, then each font's own paragraph from the licence file beside it.
file(GLOB STARDOOR_FONT_LICENCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-*.txt)
file(READ ${STARDOOR_PKG_SRC}/copyright.in STARDOOR_COPYRIGHT)
string(CONFIGURE "${STARDOOR_COPYRIGHT}" STARDOOR_COPYRIGHT @ONLY)
foreach(licence ${STARDOOR_FONT_LICENCES})
  get_filename_component(family ${licence} NAME_WE)
  string(REPLACE "LICENSE-" "" family ${family})
  file(READ ${licence} text)
  string(FIND "${text}" "\nFiles: *\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "${licence}: no 'Files: *' paragraph to take the fonts' licence from")
  endif()
  math(EXPR start "${start} + 10")
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "\n\n" end)
  string(SUBSTRING "${text}" 0 ${end} text)
  string(APPEND STARDOOR_COPYRIGHT "\nFiles: assets/fonts/${family}*\n${text}\n")
endforeach()
file(WRITE ${STARDOOR_PKG}/copyright "${STARDOOR_COPYRIGHT}")

foreach(doc stardoor.6 changelog)
  add_custom_command(OUTPUT ${STARDOOR_PKG}/${doc}.gz
    COMMAND ${STARDOOR_GZIP} -9nf -k ${STARDOOR_PKG}/${doc}
    DEPENDS ${STARDOOR_PKG}/${doc} VERBATIM)
endforeach()
add_custom_target(packaging ALL DEPENDS ${STARDOOR_ICONS} ${STARDOOR_PKG}/stardoor.6.gz
                                        ${STARDOOR_PKG}/changelog.gz)

install(TARGETS stardoor RUNTIME DESTINATION ${STARDOOR_INSTALL_BINDIR})
install(DIRECTORY ${STARDOOR_ASSETS_OUT}/ DESTINATION ${STARDOOR_INSTALL_DATADIR}
        PATTERN "LICENSE-*" EXCLUDE PATTERN "*.webp" EXCLUDE)  # WebP pages: the browser's
install(FILES ${STARDOOR_PKG_SRC}/stardoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${STARDOOR_PKG}/${STARDOOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${STARDOOR_PKG}/stardoor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${STARDOOR_PKG}/copyright ${STARDOOR_PKG}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${STARDOOR_PKG_SRC}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME stardoor)

# The Debian package: build/stardoor_VERSION_ARCH.deb (tools/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stardoor)
set(CPACK_PACKAGE_VENDOR "The stardoor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click puzzle adventure in a jungle ruin")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "An explorer's letter and half of a star amulet lead you into an overgrown
jungle ruin: twelve places to explore, twenty-four things to find and use,
fifteen puzzles, and at the end a star door that waits for its key.
Played with the mouse or a touch screen, in a window or full screen.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STARDOOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${STARDOOR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# Stripped as Debian's own tools strip, once CPack has installed into its staging folder.
find_program(STARDOOR_STRIP NAMES strip REQUIRED)
set(STARDOOR_STRIP_PROGRAM ${STARDOOR_INSTALL_BINDIR}/stardoor)
configure_file(${STARDOOR_PKG_SRC}/strip.cmake.in ${STARDOOR_PKG}/strip.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${STARDOOR_PKG}/strip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
