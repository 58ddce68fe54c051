# SPDX-License-Identifier: MIT
# The program as a page for the browser: built with emscripten against Qt for WebAssembly, then
# laid out as one folder of static files with the run-time files beside it, which any web server
# can host as it is.

# Qt's CMake makes each program of the page after reading emscripten's version through an SDK
# folder; the Qt for WebAssembly holds a stand-in for one (scripts/web-qt.sh).
set(ENV{EMSDK} "${QT6_INSTALL_PREFIX}/emsdk")
if(NOT EXISTS "$ENV{EMSDK}/.emscripten")
    message(FATAL_ERROR "${QT6_INSTALL_PREFIX} has no stand-in emscripten SDK folder: build Qt for "
        "WebAssembly with scripts/web-qt.sh")
endif()

# A failed file is reported by catching what the reading threw. Emscripten catches nothing unless
# the code is compiled and linked for it.
foreach(target zarnov_app zarnov_help zarnov_circuit zarnovlib)
    target_compile_options(${target} PUBLIC -fexceptions)
    target_link_options(${target} PUBLIC -fexceptions)
endforeach()

# A program of the page, made by qt_add_executable. The factory that starts it is the one the
# page calls; the parts of emscripten's runtime it exports beside Qt's own are what the page uses
# to hand it the run-time files, the browser's languages and the screen before it starts. The
# first memory is what the window needs at start. Optimised at link time as -O2 does it: here as
# small as -O3 and a third quicker to link.
function(zarnov_web_program target)
    set_target_properties(${target} PROPERTIES
        QT_WASM_EXPORT_NAME createQtAppInstance
        QT_WASM_EXTRA_EXPORTED_METHODS "ENV,addRunDependency,removeRunDependency"
        QT_WASM_INITIAL_MEMORY 50MB)
    target_link_options(${target} PRIVATE -O2)
endfunction()
zarnov_web_program(zarnov)

# Qt's own texts (the buttons of a box, the names of keys in the menus) in every language of the
# program: the host's catalogues, which are of this Qt's version, built into the program, where a
# configuration of Qt's own points its translations. Of each catalogue only the texts of the Qt
# classes the program shows are kept: the whole ones, of every Qt module, were a third of the
# program's download. The key names of the menus (QShortcut), the boxes and their buttons, the
# layout direction, the context menus of the value boxes and the help text, the scroll bars, the
# actions a screen reader offers, and the words of file and picture errors.
set(qt_contexts QShortcut QMessageBox QPlatformTheme QDialogButtonBox QDialog QWhatsThisAction
    QWidget QApplication QGuiApplication QLineEdit QWidgetTextControl QUnicodeControlCharacterMenu
    QScrollBar QAccessibleActionInterface CloseButton QFile QFileDevice QIODevice QImageReader
    QFontDatabase)
find_program(ZARNOV_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    REQUIRED)
set(qt_catalogue_dir "${QT_HOST_PATH}/${QT6_HOST_INFO_TRANSLATIONSDIR}")
set(catalogue_dir "${CMAKE_CURRENT_BINARY_DIR}/webcatalogues")
set(qt_catalogues "")
set(page_languages "")
foreach(ts IN LISTS ZARNOV_TS_FILES)
    get_filename_component(language "${ts}" NAME_WE)
    string(REGEX REPLACE "^zarnov_" "" language "${language}")
    list(APPEND page_languages "${language}")
endforeach()
foreach(language IN LISTS page_languages)
    set(whole "${qt_catalogue_dir}/qtbase_${language}.qm")
    if(NOT EXISTS "${whole}")
        message(FATAL_ERROR "Qt's own translation qtbase_${language}.qm is missing from "
            "${qt_catalogue_dir}: install qt6-translations-l10n")
    endif()
    set(kept "${catalogue_dir}/qtbase_${language}")
    add_custom_command(OUTPUT "${kept}.ts" "${kept}.qm"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${catalogue_dir}"
        COMMAND $<TARGET_FILE:Qt6::lconvert> -i "${whole}" -o "${kept}.whole.ts"
        COMMAND "${ZARNOV_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/webpage/catalogue.py"
            "${kept}.whole.ts" "${kept}.ts" ${qt_contexts}
        COMMAND $<TARGET_FILE:Qt6::lconvert> -i "${kept}.ts" -o "${kept}.qm"
        DEPENDS "${whole}" "${PROJECT_SOURCE_DIR}/tools/webpage/catalogue.py"
        VERBATIM)
    list(APPEND qt_catalogues "${kept}.qm")
endforeach()
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/qt.conf" "[Paths]\nTranslations=:/qttranslations\n")
qt_add_resources(zarnov_app qt_catalogues PREFIX /qttranslations BASE "${catalogue_dir}"
    FILES ${qt_catalogues})
qt_add_resources(zarnov_app qt_configuration PREFIX /qt/etc BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES "${CMAKE_CURRENT_BINARY_DIR}/qt.conf")

# The page has no fonts of the system's: the program carries cuts of the fonts the desktop draws
# with. DejaVu Sans and DejaVu Sans Mono, where Qt's platform plugin for the page looks for them,
# hold the Latin, Greek, Cyrillic and Arabic letters, punctuation and symbols whole, so that a
# help text of a teacher's own in those scripts shows too, and every other character of the
# program's and Qt's texts; the CJK font the desktop uses for Chinese holds the characters of the
# Chinese and Japanese texts.
find_file(ZARNOV_SANS_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(ZARNOV_MONO_FONT DejaVuSansMono.ttf PATHS /usr/share/fonts/truetype/dejavu
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(ZARNOV_CJK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(font_dir "${CMAKE_CURRENT_BINARY_DIR}/webfonts")
set(font_tool "${PROJECT_SOURCE_DIR}/tools/webfont/subset.py")
set(all_texts "${PROJECT_SOURCE_DIR}/src/app/language.cpp" ${ZARNOV_TS_FILES}
    ${ZARNOV_DATA_FILES})
list(FILTER all_texts EXCLUDE REGEX "\\.jpg$")
foreach(language IN LISTS page_languages)
    list(APPEND all_texts "${catalogue_dir}/qtbase_${language}.ts")
endforeach()
set(whole_ranges --range 0020-024F --range 0370-03FF --range 0400-04FF --range 0600-06FF
    --range 2000-209F --range 20A0-20BF --range 2100-214F --range 2190-22FF)
set(cjk_texts "${PROJECT_SOURCE_DIR}/src/app/language.cpp")
foreach(language zh_CN ja)
    list(APPEND cjk_texts "${PROJECT_SOURCE_DIR}/translations/zarnov_${language}.ts"
        "${PROJECT_SOURCE_DIR}/data/help.${language}.txt" "${catalogue_dir}/qtbase_${language}.ts")
endforeach()
add_custom_command(OUTPUT "${font_dir}/fonts/DejaVuSans.ttf" "${font_dir}/fonts/DejaVuSansMono.ttf"
        "${font_dir}/webfonts/zarnov-cjk.ttf"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${font_dir}/fonts" "${font_dir}/webfonts"
    COMMAND "${ZARNOV_PYTHON}" "${font_tool}" --hinted ${whole_ranges} "${ZARNOV_SANS_FONT}"
        "${font_dir}/fonts/DejaVuSans.ttf" ${all_texts}
    COMMAND "${ZARNOV_PYTHON}" "${font_tool}" --hinted ${whole_ranges} "${ZARNOV_MONO_FONT}"
        "${font_dir}/fonts/DejaVuSansMono.ttf" ${all_texts}
    COMMAND "${ZARNOV_PYTHON}" "${font_tool}" "${ZARNOV_CJK_FONT}"
        "${font_dir}/webfonts/zarnov-cjk.ttf" ${cjk_texts}
    DEPENDS "${font_tool}" ${all_texts}
    COMMENT "Cutting the page's fonts from DejaVu Sans, DejaVu Sans Mono and ${ZARNOV_CJK_FONT}"
    VERBATIM)
qt_add_resources(zarnov_app web_fonts PREFIX / BASE "${font_dir}"
    FILES "${font_dir}/fonts/DejaVuSans.ttf" "${font_dir}/fonts/DejaVuSansMono.ttf"
        "${font_dir}/webfonts/zarnov-cjk.ttf")

# A page: the page that starts the program, with its script built in, the program's .js and
# .wasm, the run-time files, the web app's manifest and icons, the service worker that keeps the
# page's files in the browser, a server for the folder, and a brotli and a gzip copy beside each
# large file. The page's colour is the one around the circuit window, and the installed app's
# while it starts.
set(ZARNOV_PAGE_BACKGROUND "#2d3135")
find_program(ZARNOV_NODE node NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(page_data_names "")
set(page_optional "")
foreach(file IN LISTS ZARNOV_DATA_FILES)
    get_filename_component(name "${file}" NAME)
    list(APPEND page_data_names "\"${name}\"")
    list(APPEND page_optional "${name}")
endforeach()
list(JOIN page_data_names ", " page_data_names)
list(JOIN page_optional "," page_optional)
# The page's own texts in every language of the program: its script marks them for the
# translation files, and each language's finished ones are written into it.
execute_process(COMMAND "${ZARNOV_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/webpage/pagetexts.py"
        ${ZARNOV_TS_FILES}
    OUTPUT_VARIABLE page_texts RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "tools/webpage/pagetexts.py could not read the translation files")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/page.js"
    "${PROJECT_SOURCE_DIR}/tools/webpage/pagetexts.py" ${ZARNOV_TS_FILES})
# The icons a browser asks of a web app, and the page's own small one.
set(icon_dir "${CMAKE_CURRENT_BINARY_DIR}/pageicons")
set(page_icons "${icon_dir}/zarnov.png" "${icon_dir}/icon-192.png" "${icon_dir}/icon-512.png"
    "${icon_dir}/icon-maskable-192.png" "${icon_dir}/icon-maskable-512.png")
add_custom_command(OUTPUT ${page_icons}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${icon_dir}"
    COMMAND ${ZARNOV_ICON_TOOL} "${icon_dir}" 32 192 512 maskable-192 maskable-512
    COMMAND ${CMAKE_COMMAND} -E rename "${icon_dir}/32.png" "${icon_dir}/zarnov.png"
    COMMAND ${CMAKE_COMMAND} -E rename "${icon_dir}/192.png" "${icon_dir}/icon-192.png"
    COMMAND ${CMAKE_COMMAND} -E rename "${icon_dir}/512.png" "${icon_dir}/icon-512.png"
    COMMAND ${CMAKE_COMMAND} -E rename "${icon_dir}/maskable-192.png"
        "${icon_dir}/icon-maskable-192.png"
    COMMAND ${CMAKE_COMMAND} -E rename "${icon_dir}/maskable-512.png"
        "${icon_dir}/icon-maskable-512.png"
    COMMAND ${CMAKE_COMMAND} -E remove "${icon_dir}/zarnov.ico"
    DEPENDS ${ZARNOV_ICON_TOOL_TARGET} ${ZARNOV_ICON_TOOL}
    COMMENT "Painting the page's icons"
    VERBATIM)
# One target makes them, so that pages made at once do not make them twice.
add_custom_target(page_icons DEPENDS ${page_icons})
function(zarnov_add_page target program folder)
    # The script's values are names in capitals, which the translation tools read as plain
    # JavaScript. The program's size is written when the folder is laid out.
    file(READ "${PROJECT_SOURCE_DIR}/web/page.js" script)
    string(REPLACE "ZARNOV_PAGE_TEXTS" "${page_texts}" script "${script}")
    string(REPLACE "ZARNOV_PAGE_DATA_FILES" "[${page_data_names}]" script "${script}")
    string(REPLACE "ZARNOV_PAGE_PROGRAM" "\"${program}\"" ZARNOV_PAGE_SCRIPT "${script}")
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/pagesources/${target}")
    configure_file("${PROJECT_SOURCE_DIR}/web/index.html" "${sources}/index.html" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/web/manifest.json" "${sources}/manifest.json" @ONLY)
    set(files "${sources}/index.html" "${sources}/manifest.json"
        "$<TARGET_FILE_DIR:${program}>/${program}.js"
        "$<TARGET_FILE_DIR:${program}>/${program}.wasm" ${page_icons} ${ZARNOV_DATA_FILES})
    add_custom_target(${target} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${folder} -DPYTHON=${ZARNOV_PYTHON}
            -DNODE=${ZARNOV_NODE} -DTOOLS=${PROJECT_SOURCE_DIR}/tools/webpage
            -DWORKER=${PROJECT_SOURCE_DIR}/web/serviceworker.js -DPROGRAM=${program}
            -DOPTIONAL=${page_optional}
            "-DFILES=${files}"
            -DUNLISTED=${PROJECT_SOURCE_DIR}/web/serve.py
            -P "${PROJECT_SOURCE_DIR}/cmake/webpage.cmake"
        DEPENDS ${program} "${PROJECT_SOURCE_DIR}/cmake/webpage.cmake" "${sources}/index.html"
            "${sources}/manifest.json" ${page_icons} "${PROJECT_SOURCE_DIR}/web/serviceworker.js"
            "${PROJECT_SOURCE_DIR}/web/serve.py" "${PROJECT_SOURCE_DIR}/tools/webpage/layout.py"
            "${PROJECT_SOURCE_DIR}/tools/webpage/compress.js"
        COMMENT "Laying out the page in ${folder}"
        VERBATIM)
    add_dependencies(${target} page_icons)
endfunction()

set(ZARNOV_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where make web leaves the page")
zarnov_add_page(page zarnov "${ZARNOV_PAGE_DIR}" ALL)

# The page's benchmark: a bare window built and served the same way, the yardstick of the first
# frame, and the commands' timer of the desktop's benchmark, run in a page of its own.
qt_add_executable(zarnovbare bench/barewindow.cpp bench/barewindow.h bench/webbare.cpp)
set_target_properties(zarnovbare PROPERTIES EXCLUDE_FROM_ALL ON)
target_include_directories(zarnovbare PRIVATE bench)
target_link_libraries(zarnovbare PRIVATE zarnov_app)
zarnov_web_program(zarnovbare)
zarnov_add_page(bench-bare-page zarnovbare "${CMAKE_BINARY_DIR}/bench/bare")
qt_add_executable(zarnovcommands bench/commandchild.cpp bench/benchprocess.h bench/eventwait.h
    bench/eventwait_wasm.cpp)
set_target_properties(zarnovcommands PROPERTIES EXCLUDE_FROM_ALL ON)
target_include_directories(zarnovcommands PRIVATE bench)
target_link_libraries(zarnovcommands PRIVATE zarnovlib Qt6::Test)
zarnov_web_program(zarnovcommands)
# Its waits for the browser unwind the stack into the browser and back, saving the whole stack of
# calls to it; the instrumentation that takes slows the program down a little, so its times are
# at most the page's.
target_link_options(zarnovcommands PRIVATE "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_STACK_SIZE=65536")
zarnov_add_page(bench-commands-page zarnovcommands "${CMAKE_BINARY_DIR}/bench/commands")
add_custom_target(bench-pages DEPENDS page bench-bare-page bench-commands-page)

include(CTest)
if(BUILD_TESTING)
    add_subdirectory(tests/web)
endif()
