# Where an installed game lives, as Debian lays games out: the program in games/, its data in
# share/games/stardoor. The program is told both, through a header written here, so that an
# install finds its data wherever its prefix is.
include(GNUInstallDirs)
set(STARDOOR_INSTALL_BINDIR games CACHE STRING "Where the program is installed, under the prefix")
set(STARDOOR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/stardoor
    CACHE STRING "Where the cooked art, sounds and fonts are installed, under the prefix")
set(STARDOOR_RELEASE_DATE 2026-12-26)
set(STARDOOR_HOMEPAGE "https://stardoor.example.org/" CACHE STRING "The game's web page")
set(STARDOOR_APP_ID "org.example.stardoor" CACHE STRING "AppStream id, reversed from the homepage")
set(STARDOOR_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the game")
set(STARDOOR_MAINTAINER "The stardoor developers <stardoor@example.org>"
    CACHE STRING "Maintainer of the Debian package")

file(RELATIVE_PATH STARDOOR_DATA_FROM_PROGRAM /prefix/${STARDOOR_INSTALL_BINDIR}
     /prefix/${STARDOOR_INSTALL_DATADIR})
set(STARDOOR_INSTALLED_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${STARDOOR_INSTALL_DATADIR})
configure_file(${CMAKE_SOURCE_DIR}/cmake/stardoor_build.hpp.in
               ${CMAKE_BINARY_DIR}/generated/stardoor_build.hpp @ONLY)
