# The Debian package: the program and vardelo-cli in /usr/bin, the menu entry with its icons,
# the AppStream metadata, the copyright and changelog Debian wants.
set(linux_resources ${CMAKE_SOURCE_DIR}/resources/linux)
set(linux_generated ${CMAKE_BINARY_DIR}/generated/linux)

install(FILES ${linux_resources}/com.local.vardelo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(side 16 24 32 48 64 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/media/icons/vardelo-${side}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
            RENAME com.local.vardelo.png)
endforeach()
configure_file(${linux_resources}/com.local.vardelo.metainfo.xml.in
               ${linux_generated}/com.local.vardelo.metainfo.xml @ONLY)
install(FILES ${linux_generated}/com.local.vardelo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants the manual pages and the changelog compressed to the maximum, without a time stamp.
function(vardelo_install_gzipped source destination)
    get_filename_component(name ${source} NAME)
    string(REGEX REPLACE "\\.in$" "" name ${name})
    configure_file(${source} ${linux_generated}/${name} @ONLY)
    execute_process(COMMAND gzip -9nc ${linux_generated}/${name}
                    OUTPUT_FILE ${linux_generated}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${linux_generated}/${name}.gz DESTINATION ${destination})
endfunction()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARDELO_PACKAGE_MAINTAINER}")
vardelo_install_gzipped(${linux_resources}/changelog.in ${CMAKE_INSTALL_DOCDIR})
vardelo_install_gzipped(${linux_resources}/vardelo.1.in ${CMAKE_INSTALL_MANDIR}/man1)
vardelo_install_gzipped(${linux_resources}/vardelo-cli.1.in ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${linux_resources}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "青岚大乐透助手：${VARDELO_DESCRIPTION}。
.
A single-user desktop assistant for the Super Lotto game: a local history of
draws (built-in snapshot, CSV import, sync with the operator's public API),
number and draw-shape statistics, ticket making, saved plans checked under the
prize tiers in force, a reproducible backtest and a one-file JSON backup.
It predicts nothing. vardelo-cli reaches the same data from scripts.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the binaries link come from dpkg-shlibdeps. What the program loads at run time
# without linking it is listed here: GStreamer's demuxer and decoders for the welcome video,
# a CJK font for a Chinese interface, DejaVu Sans for the signs the CJK fonts lack.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei, fonts-dejavu-core")
# Certificates for the official synchronisation over HTTPS, a browser launcher for the web site,
# Qt's own dialog texts in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils, qt6-translations-l10n")
