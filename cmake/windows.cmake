# SPDX-License-Identifier: MIT
# The Windows program: a desktop program (no console window of its own) with its icon, version
# information and manifest built in, in a program folder that holds everything it needs to run:
# the Qt libraries and plugins it loads, the MinGW runtime, Qt's own catalogues of its languages,
# qt.conf and the run-time files.
if(NOT EXISTS "${ZARNOV_WINDOWS_QT}/bin/Qt6Core.dll")
    message(FATAL_ERROR "No Qt for Windows in ZARNOV_WINDOWS_QT (\"${ZARNOV_WINDOWS_QT}\"): "
        "`make windows` builds it with scripts/windows-qt.sh and passes its folder")
endif()
set(ZARNOV_WINDOWS_FOLDER "${PROJECT_BINARY_DIR}/Zarnov")
set_target_properties(zarnov PROPERTIES
    WIN32_EXECUTABLE ON
    RUNTIME_OUTPUT_DIRECTORY "${ZARNOV_WINDOWS_FOLDER}")
# No symbols in the program shipped.
target_link_options(zarnov PRIVATE -s)
# The task bar's application id.
target_link_libraries(zarnov_app PRIVATE shell32)

set(ZARNOV_MANIFEST "${PROJECT_SOURCE_DIR}/packaging/windows/zarnov.manifest")
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/zarnov.rc.in"
    "${PROJECT_BINARY_DIR}/zarnov.rc" @ONLY)
target_sources(zarnov PRIVATE "${PROJECT_BINARY_DIR}/zarnov.rc")
set_source_files_properties("${PROJECT_BINARY_DIR}/zarnov.rc" PROPERTIES
    OBJECT_DEPENDS "${ZARNOV_ICON_ICO};${ZARNOV_MANIFEST}")
add_dependencies(zarnov icons)

# Where the DLLs come from: Qt's bin folder, and the compiler's own runtime (libstdc++, libgcc,
# winpthread), wherever this MinGW keeps it.
set(ZARNOV_WINDOWS_DLL_DIRS "${ZARNOV_WINDOWS_QT}/bin")
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${found}" AND EXISTS "${found}")
        get_filename_component(found "${found}" DIRECTORY)
        get_filename_component(found "${found}" REALPATH)
        list(APPEND ZARNOV_WINDOWS_DLL_DIRS "${found}")
    endif()
endforeach()
list(REMOVE_DUPLICATES ZARNOV_WINDOWS_DLL_DIRS)
# Under Wine the tests and the benchmark find those DLLs through WINEPATH; Wine's drive Z: is the
# root of this machine's file system.
set(ZARNOV_WINE_PATH "")
foreach(dir IN LISTS ZARNOV_WINDOWS_DLL_DIRS)
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND ZARNOV_WINE_PATH "${dir}")
endforeach()
string(REPLACE ";" "\\;" ZARNOV_WINE_PATH "${ZARNOV_WINE_PATH}")
find_program(ZARNOV_OBJDUMP NAMES ${ZARNOV_MINGW_TRIPLET}-objdump REQUIRED)
find_program(ZARNOV_STRIP NAMES ${ZARNOV_MINGW_TRIPLET}-strip REQUIRED)

# Qt's own texts (the buttons of a box) come from the host's catalogues, of the same Qt version,
# as on Linux.
set(ZARNOV_HOST_QT_TRANSLATIONS "${QT_HOST_PATH}/${QT6_HOST_INFO_TRANSLATIONSDIR}")
if(NOT EXISTS "${ZARNOV_HOST_QT_TRANSLATIONS}/qtbase_de.qm")
    message(FATAL_ERROR "Qt's own translations are missing from ${ZARNOV_HOST_QT_TRANSLATIONS}: "
        "install qt6-translations-l10n")
endif()

# The program's languages are the translation files' names: zarnov_de.ts is German.
set(ZARNOV_WINDOWS_LANGUAGES "")
foreach(ts IN LISTS ZARNOV_TS_FILES)
    get_filename_component(language "${ts}" NAME_WE)
    string(REGEX REPLACE "^zarnov_" "" language "${language}")
    list(APPEND ZARNOV_WINDOWS_LANGUAGES "${language}")
endforeach()
set(data_names "")
foreach(file IN LISTS ZARNOV_DATA_FILES)
    get_filename_component(name "${file}" NAME)
    list(APPEND data_names "${name}")
endforeach()
set(ZARNOV_WINDOWS_MANIFEST "${PROJECT_BINARY_DIR}/zarnov-files.txt")

# Lists go to the script with another separator: a semicolon would split the argument.
string(REPLACE ";" "|" dll_dirs "${ZARNOV_WINDOWS_DLL_DIRS}")
string(REPLACE ";" "|" languages "${ZARNOV_WINDOWS_LANGUAGES}")
string(REPLACE ";" "|" data_names "${data_names}")
add_custom_command(TARGET zarnov POST_BUILD
    COMMAND ${CMAKE_COMMAND}
        "-DPROGRAM=$<TARGET_FILE:zarnov>"
        "-DFOLDER=${ZARNOV_WINDOWS_FOLDER}"
        "-DQT_PREFIX=${ZARNOV_WINDOWS_QT}"
        "-DDLL_DIRS=${dll_dirs}"
        "-DOBJDUMP=${ZARNOV_OBJDUMP}"
        "-DSTRIP=${ZARNOV_STRIP}"
        "-DQT_TRANSLATIONS=${ZARNOV_HOST_QT_TRANSLATIONS}"
        "-DLANGUAGES=${languages}"
        "-DDATA=${data_names}"
        "-DMANIFEST=${ZARNOV_WINDOWS_MANIFEST}"
        -P "${PROJECT_SOURCE_DIR}/cmake/windows-folder.cmake"
    BYPRODUCTS "${ZARNOV_WINDOWS_MANIFEST}"
    COMMENT "Filling the Windows program folder"
    VERBATIM)

# The three packages of the program folder, beside it, each with the version in its name: the
# portable zip, the installer (NSIS) and the MSI (wixl). All three hold the same files: the
# folder's, a read-me and the licences.
find_program(ZARNOV_MAKENSIS NAMES makensis REQUIRED)
find_program(ZARNOV_WIXL NAMES wixl REQUIRED)
find_program(ZARNOV_MSIINFO NAMES msiinfo REQUIRED)
set(licences "")
foreach(licence LGPL-3 GPL-3)
    find_file(ZARNOV_LICENCE_${licence} ${licence} PATHS /usr/share/common-licenses
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND licences "licences/${licence}.txt=${ZARNOV_LICENCE_${licence}}")
endforeach()
set(ZARNOV_PACKAGE_NAME "zarnov-${PROJECT_VERSION}")
set(package_dir "${PROJECT_BINARY_DIR}/packages")
set(ZARNOV_PACKAGE_STAGE "${package_dir}/${ZARNOV_PACKAGE_NAME}")
set(ZARNOV_PACKAGE_FILES "${package_dir}/${ZARNOV_PACKAGE_NAME}.files")
set(ZARNOV_PACKAGE_ZIP "${PROJECT_BINARY_DIR}/${ZARNOV_PACKAGE_NAME}-portable.zip")
set(ZARNOV_PACKAGE_SETUP "${PROJECT_BINARY_DIR}/${ZARNOV_PACKAGE_NAME}-setup.exe")
set(ZARNOV_PACKAGE_MSI "${PROJECT_BINARY_DIR}/${ZARNOV_PACKAGE_NAME}.msi")
set(ZARNOV_QT_VERSION "${Qt6_VERSION}")
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in" "${package_dir}/README.txt"
    @ONLY)
set(texts "README.txt=${package_dir}/README.txt"
    "licences/Zarnov-MIT.txt=${PROJECT_SOURCE_DIR}/LICENSE" ${licences})
set(text_files "")
foreach(text IN LISTS texts)
    string(REGEX REPLACE "^[^=]*=" "" file "${text}")
    list(APPEND text_files "${file}")
endforeach()
string(REPLACE ";" "|" texts "${texts}")
string(REPLACE ";" "|" data_files "${ZARNOV_DATA_FILES}")
add_custom_command(OUTPUT "${ZARNOV_PACKAGE_FILES}"
    COMMAND ${CMAKE_COMMAND} "-DFOLDER=${ZARNOV_WINDOWS_FOLDER}"
        "-DMANIFEST=${ZARNOV_WINDOWS_MANIFEST}" "-DSTAGE=${ZARNOV_PACKAGE_STAGE}"
        "-DDATA_FILES=${data_files}" "-DTEXTS=${texts}" "-DLIST=${ZARNOV_PACKAGE_FILES}"
        -P "${PROJECT_SOURCE_DIR}/cmake/windows-stage.cmake"
    DEPENDS zarnov "${ZARNOV_WINDOWS_MANIFEST}" ${ZARNOV_DATA_FILES} ${text_files}
        "${PROJECT_SOURCE_DIR}/cmake/windows-stage.cmake"
    COMMENT "Putting together the files of the Windows packages"
    VERBATIM)
add_custom_command(OUTPUT "${ZARNOV_PACKAGE_ZIP}"
    COMMAND ${CMAKE_COMMAND} -E rm -f "${ZARNOV_PACKAGE_ZIP}"
    COMMAND ${CMAKE_COMMAND} -E chdir "${package_dir}"
        ${CMAKE_COMMAND} -E tar cf "${ZARNOV_PACKAGE_ZIP}" --format=zip "${ZARNOV_PACKAGE_NAME}"
    DEPENDS "${ZARNOV_PACKAGE_FILES}"
    COMMENT "Zipping the portable Windows program"
    VERBATIM)
string(REPLACE ";" "|" languages "${ZARNOV_WINDOWS_LANGUAGES}")
add_custom_command(OUTPUT "${ZARNOV_PACKAGE_SETUP}"
    COMMAND ${CMAKE_COMMAND} "-DMAKENSIS=${ZARNOV_MAKENSIS}"
        "-DSCRIPT=${PROJECT_SOURCE_DIR}/packaging/windows/zarnov.nsi"
        "-DSTAGE=${ZARNOV_PACKAGE_STAGE}" "-DWORK=${package_dir}/nsis"
        "-DOUTPUT=${ZARNOV_PACKAGE_SETUP}" "-DVERSION=${PROJECT_VERSION}"
        "-DICON=${ZARNOV_ICON_ICO}" "-DLANGUAGES=${languages}"
        -P "${PROJECT_SOURCE_DIR}/cmake/windows-nsis.cmake"
    DEPENDS "${ZARNOV_PACKAGE_FILES}" "${PROJECT_SOURCE_DIR}/packaging/windows/zarnov.nsi"
        "${PROJECT_SOURCE_DIR}/cmake/windows-nsis.cmake"
        "${PROJECT_SOURCE_DIR}/cmake/windows-stagefiles.cmake" "${ZARNOV_ICON_ICO}"
    COMMENT "Making the Windows installer"
    VERBATIM)
add_custom_command(OUTPUT "${ZARNOV_PACKAGE_MSI}"
    COMMAND ${CMAKE_COMMAND} "-DWIXL=${ZARNOV_WIXL}" "-DMSIINFO=${ZARNOV_MSIINFO}"
        "-DSCRIPT=${PROJECT_SOURCE_DIR}/packaging/windows/zarnov.wxs"
        "-DSTAGE=${ZARNOV_PACKAGE_STAGE}" "-DWORK=${package_dir}/msi"
        "-DOUTPUT=${ZARNOV_PACKAGE_MSI}" "-DVERSION=${PROJECT_VERSION}"
        "-DICON=${ZARNOV_ICON_ICO}"
        -P "${PROJECT_SOURCE_DIR}/cmake/windows-msi.cmake"
    DEPENDS "${ZARNOV_PACKAGE_FILES}" "${PROJECT_SOURCE_DIR}/packaging/windows/zarnov.wxs"
        "${PROJECT_SOURCE_DIR}/cmake/windows-msi.cmake"
        "${PROJECT_SOURCE_DIR}/cmake/windows-stagefiles.cmake" "${ZARNOV_ICON_ICO}"
    COMMENT "Making the Windows MSI"
    VERBATIM)
add_custom_target(windows-packages ALL
    DEPENDS "${ZARNOV_PACKAGE_ZIP}" "${ZARNOV_PACKAGE_SETUP}" "${ZARNOV_PACKAGE_MSI}")

# The benchmark's Windows row (make bench).
add_subdirectory(bench)
