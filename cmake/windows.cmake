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
find_program(ZARNOV_OBJDUMP NAMES ${ZARNOV_MINGW_TRIPLET}-objdump REQUIRED)
find_program(ZARNOV_STRIP NAMES ${ZARNOV_MINGW_TRIPLET}-strip REQUIRED)

# Qt's own texts (the buttons of a box) come from the host's catalogues, as on Linux.
get_target_property(lrelease Qt6::lrelease IMPORTED_LOCATION)
get_filename_component(host_qt_bin "${lrelease}" DIRECTORY)
find_program(ZARNOV_HOST_QTPATHS NAMES qtpaths6 qtpaths HINTS "${host_qt_bin}" NO_CMAKE_FIND_ROOT_PATH
    REQUIRED)
execute_process(COMMAND "${ZARNOV_HOST_QTPATHS}" -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE ZARNOV_HOST_QT_TRANSLATIONS OUTPUT_STRIP_TRAILING_WHITESPACE)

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

