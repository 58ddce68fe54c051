# SPDX-License-Identifier: MIT
# Install rules and the Debian package.
include(GNUInstallDirs)

install(TARGETS zarnov RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZARNOV_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/zarnov)

# The Debian revision comes from the first entry of the package's changelog, whose upstream part
# must be this version: a new version needs its changelog entry first.
set(ZARNOV_DEBIAN_CHANGELOG "${ZARNOV_PACKAGING_DIR}/changelog.Debian")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZARNOV_DEBIAN_CHANGELOG}")
file(STRINGS "${ZARNOV_DEBIAN_CHANGELOG}" _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^zarnov \\(([^()-]+)-([^()-]+)\\) ")
    message(FATAL_ERROR "${ZARNOV_DEBIAN_CHANGELOG}: the first line is not "
        "\"zarnov (VERSION-REVISION) ...\": ${_changelog_top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${ZARNOV_DEBIAN_CHANGELOG} begins with version ${CMAKE_MATCH_1}, the "
        "program is ${PROJECT_VERSION}: add a changelog entry for ${PROJECT_VERSION}")
endif()
set(ZARNOV_DEBIAN_REVISION "${CMAKE_MATCH_2}")

# One package for each Debian release, each depending on that release's Qt: the release is part
# of the version (1.0-1+deb12, 1.0-1+deb13, so that a newer release's sorts above an older's), and
# the package's changelog begins with an entry that says which release it was built for.
set(ZARNOV_PACKAGE_CHANGELOG "${ZARNOV_DEBIAN_CHANGELOG}")
if(EXISTS /etc/os-release)
    file(STRINGS /etc/os-release _release REGEX "^(ID|VERSION_ID|VERSION_CODENAME|PRETTY_NAME)=")
    foreach(_line IN LISTS _release)
        string(REGEX MATCH "^([A-Z_]+)=\"?([^\"]*)\"?$" _ "${_line}")
        set(_release_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endforeach()
    if(_release_ID STREQUAL "debian" AND _release_VERSION_ID MATCHES "^[0-9]+$")
        set(_release_revision "${ZARNOV_DEBIAN_REVISION}+deb${_release_VERSION_ID}")
        # Dated a second after the entry it builds, so that two builds of one source give the
        # same package.
        file(STRINGS "${ZARNOV_DEBIAN_CHANGELOG}" _signature REGEX "^ -- " LIMIT_COUNT 1)
        string(REGEX MATCH "^( -- [^>]*>  )(.*)$" _ "${_signature}")
        set(_maintainer "${CMAKE_MATCH_1}")
        execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2} + 1 second"
            OUTPUT_VARIABLE _date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _status)
        if(NOT _status EQUAL 0)
            message(FATAL_ERROR "${ZARNOV_DEBIAN_CHANGELOG}: no date in \"${_signature}\"")
        endif()
        set(_signature "${_maintainer}${_date}")
        file(READ "${ZARNOV_DEBIAN_CHANGELOG}" _changelog)
        set(ZARNOV_PACKAGE_CHANGELOG "${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian")
        file(WRITE "${ZARNOV_PACKAGE_CHANGELOG}.new"
            "zarnov (${PROJECT_VERSION}-${_release_revision}) ${_release_VERSION_CODENAME}; "
            "urgency=medium\n\n  * Built for ${_release_PRETTY_NAME}, with its Qt.\n\n"
            "${_signature}\n\n${_changelog}")
        file(COPY_FILE "${ZARNOV_PACKAGE_CHANGELOG}.new" "${ZARNOV_PACKAGE_CHANGELOG}"
            ONLY_IF_DIFFERENT)
        file(REMOVE "${ZARNOV_PACKAGE_CHANGELOG}.new")
        set(ZARNOV_DEBIAN_REVISION "${_release_revision}")
    endif()
endif()

# Debian wants the manual page and the changelog compressed to the full, and without a time
# stamp so that two builds of one source give the same package.
find_program(ZARNOV_GZIP gzip REQUIRED)

# The program reads its files from the current directory, so the launcher must start it in the
# data folder, and the manual page tells where that is. The folder depends on the prefix given at
# install time (cmake --install --prefix, or the package's /usr), so both files are written then,
# not when configuring.
install(CODE "
    set(ZARNOV_APP_ID \"${ZARNOV_APP_ID}\")
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    set(_datadir \"${CMAKE_INSTALL_DATADIR}\")
    set(_bindir \"${CMAKE_INSTALL_BINDIR}\")
    set(_mandir \"${CMAKE_INSTALL_MANDIR}\")
    set(_docdir \"${CMAKE_INSTALL_DOCDIR}\")
    # A relative folder lies under the prefix given at install time.
    foreach(_dir _datadir _bindir _mandir _docdir)
        if(NOT IS_ABSOLUTE \"\${\${_dir}}\")
            set(\${_dir} \"\${CMAKE_INSTALL_PREFIX}/\${\${_dir}}\")
        endif()
    endforeach()
    set(ZARNOV_INSTALLED_BINARY \"\${_bindir}/zarnov\")
    set(ZARNOV_INSTALLED_DATA_DIR \"\${_datadir}/zarnov\")
    # One scratch copy per destination: a package build and a plain install may run at once.
    string(SHA1 _key \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(_scratch \"${CMAKE_CURRENT_BINARY_DIR}/install-scratch/\${_key}\")
    configure_file(\"${ZARNOV_DESKTOP_TEMPLATE}\"
        \"\${_scratch}/${ZARNOV_APP_ID}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${_datadir}/applications\" TYPE FILE
        FILES \"\${_scratch}/${ZARNOV_APP_ID}.desktop\")

    configure_file(\"${PROJECT_SOURCE_DIR}/man/zarnov.1.in\" \"\${_scratch}/zarnov.1\" @ONLY)
    configure_file(\"${ZARNOV_PACKAGE_CHANGELOG}\" \"\${_scratch}/changelog.Debian\" COPYONLY)
    foreach(_page zarnov.1 changelog.Debian)
        execute_process(COMMAND \"${ZARNOV_GZIP}\" -9 -n -f \"\${_scratch}/\${_page}\"
            RESULT_VARIABLE _status)
        if(NOT _status EQUAL 0)
            message(FATAL_ERROR \"gzip \${_scratch}/\${_page}: \${_status}\")
        endif()
    endforeach()
    file(INSTALL DESTINATION \"\${_mandir}/man1\" TYPE FILE FILES \"\${_scratch}/zarnov.1.gz\")
    file(INSTALL DESTINATION \"\${_docdir}\" TYPE FILE FILES \"\${_scratch}/changelog.Debian.gz\")
")

# Both written by the build in every language (tools/desktoptexts).
install(FILES "${ZARNOV_METAINFO}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${ZARNOV_PACKAGING_DIR}/${ZARNOV_APP_ID}.svg"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS ZARNOV_ICON_SIZES)
    install(FILES "${ZARNOV_ICON_DIR}/${size}.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ZARNOV_APP_ID}.png)
endforeach()
# Tags of Debian's package check that do not apply to a package made outside Debian. The second
# is a tag of Debian 13's check, which Debian 12's does not know and refuses to see overridden.
file(READ "${ZARNOV_PACKAGING_DIR}/lintian-overrides" _overrides)
if(NOT (_release_ID STREQUAL "debian" AND _release_VERSION_ID VERSION_GREATER_EQUAL 13))
    string(REGEX REPLACE "\n# Zarnov has no homepage.*$" "\n" _overrides "${_overrides}")
endif()
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides" "${_overrides}")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zarnov)
# Debian wants the licence as the package's copyright file.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION ${CMAKE_INSTALL_DOCDIR}
    RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarnov)
set(CPACK_PACKAGE_VENDOR "The Zarnov developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${ZARNOV_DEBIAN_REVISION}")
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

# Qt's own texts (the buttons of a box) in the program's languages, and the fonts that draw its
# Arabic, Chinese and Japanese letters (Japanese in the letterforms Japanese readers learn); the
# program runs without them, in English or with boxes in place of letters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, fonts-dejavu-core, fonts-wqy-microhei, fonts-vlgothic")

include(CPack)
