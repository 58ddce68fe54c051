# SPDX-License-Identifier: MIT
# Install rules and the Debian package.
include(GNUInstallDirs)

set(ZARNOV_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")

install(TARGETS zarnov RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZARNOV_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/zarnov)

# The program reads its files from the current directory, so the launcher must start it in the
# data folder. That folder depends on the prefix given at install time (cmake --install --prefix,
# or the package's /usr), so the desktop file is written then, not when configuring.
install(CODE "
    set(ZARNOV_APP_ID \"${ZARNOV_APP_ID}\")
    set(_datadir \"${CMAKE_INSTALL_DATADIR}\")
    if(NOT IS_ABSOLUTE \"\${_datadir}\")
        set(_datadir \"\${CMAKE_INSTALL_PREFIX}/\${_datadir}\")
    endif()
    set(_bindir \"${CMAKE_INSTALL_BINDIR}\")
    if(NOT IS_ABSOLUTE \"\${_bindir}\")
        set(_bindir \"\${CMAKE_INSTALL_PREFIX}/\${_bindir}\")
    endif()
    set(ZARNOV_INSTALLED_BINARY \"\${_bindir}/zarnov\")
    set(ZARNOV_INSTALLED_DATA_DIR \"\${_datadir}/zarnov\")
    # One scratch copy per destination: a package build and a plain install may run at once.
    string(SHA1 _key \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(_scratch \"${CMAKE_CURRENT_BINARY_DIR}/desktop-entry/\${_key}\")
    configure_file(\"${ZARNOV_PACKAGING_DIR}/${ZARNOV_APP_ID}.desktop.in\"
        \"\${_scratch}/${ZARNOV_APP_ID}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${_datadir}/applications\" TYPE FILE
        FILES \"\${_scratch}/${ZARNOV_APP_ID}.desktop\")
")

install(FILES "${ZARNOV_PACKAGING_DIR}/${ZARNOV_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${ZARNOV_PACKAGING_DIR}/${ZARNOV_APP_ID}.svg"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS ZARNOV_ICON_SIZES)
    install(FILES "${ZARNOV_ICON_DIR}/${size}.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ZARNOV_APP_ID}.png)
endforeach()
# Debian wants the licence as the package's copyright file.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION ${CMAKE_INSTALL_DOCDIR}
    RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarnov)
set(CPACK_PACKAGE_VENDOR "The Zarnov developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Zarnov developers <developers@zarnov.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-mixing circuit simulator for teaching electronics")
# The control file keeps line breaks as they are, so they are placed by hand.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zarnov shows the schematic of a colour-mixing circuit: three transistor\n"
    "stages, each set by a potentiometer, drive the red, green and blue parts of\n"
    "one RGB LED. Students move the sliders, switch the circuit on and watch the\n"
    "LED take the mixed colour, in a common cathode or a common anode circuit.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
find_program(ZARNOV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZARNOV_DPKG_SHLIBDEPS)
    # Reads the Qt libraries the binary links and names their packages with versions.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    message(STATUS "dpkg-shlibdeps not found (package dpkg-dev): the package names Qt by hand")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6core6")
endif()

include(CPack)
