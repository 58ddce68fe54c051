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
# configuration of Qt's own points its translations.
set(qt_catalogue_dir "${QT_HOST_PATH}/${QT6_HOST_INFO_TRANSLATIONSDIR}")
set(qt_catalogues "")
set(page_languages "")
foreach(ts IN LISTS ZARNOV_TS_FILES)
    get_filename_component(language "${ts}" NAME_WE)
    string(REGEX REPLACE "^zarnov_" "" language "${language}")
    list(APPEND page_languages "${language}")
endforeach()
foreach(language IN LISTS page_languages)
    if(NOT EXISTS "${qt_catalogue_dir}/qtbase_${language}.qm")
        message(FATAL_ERROR "Qt's own translation qtbase_${language}.qm is missing from "
            "${qt_catalogue_dir}: install qt6-translations-l10n")
    endif()
    list(APPEND qt_catalogues "${qt_catalogue_dir}/qtbase_${language}.qm")
endforeach()
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/qt.conf" "[Paths]\nTranslations=:/qttranslations\n")
qt_add_resources(zarnov_app qt_catalogues PREFIX /qttranslations BASE "${qt_catalogue_dir}"
    FILES ${qt_catalogues})
qt_add_resources(zarnov_app qt_configuration PREFIX /qt/etc BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES "${CMAKE_CURRENT_BINARY_DIR}/qt.conf")

# The page has no fonts of the system's, and Qt's own have no Chinese or Japanese: the characters
# of those texts, the program's and Qt's, cut from the CJK font the desktop uses for Chinese.
find_file(ZARNOV_CJK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(ZARNOV_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    REQUIRED)
set(cjk_font "${CMAKE_CURRENT_BINARY_DIR}/webfonts/zarnov-cjk.ttf")
set(cjk_texts "${PROJECT_SOURCE_DIR}/src/app/language.cpp")
set(qt_cjk_commands "")
foreach(language zh_CN ja)
    list(APPEND cjk_texts "${PROJECT_SOURCE_DIR}/translations/zarnov_${language}.ts"
        "${PROJECT_SOURCE_DIR}/data/help.${language}.txt"
        "${CMAKE_CURRENT_BINARY_DIR}/webfonts/qtbase_${language}.ts")
    list(APPEND qt_cjk_commands COMMAND $<TARGET_FILE:Qt6::lconvert>
        -i "${qt_catalogue_dir}/qtbase_${language}.qm"
        -o "${CMAKE_CURRENT_BINARY_DIR}/webfonts/qtbase_${language}.ts")
endforeach()
add_custom_command(OUTPUT "${cjk_font}"
    ${qt_cjk_commands}
    COMMAND "${ZARNOV_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/webfont/subset.py"
        "${ZARNOV_CJK_FONT}" "${cjk_font}" ${cjk_texts}
    DEPENDS "${PROJECT_SOURCE_DIR}/tools/webfont/subset.py" "${PROJECT_SOURCE_DIR}/src/app/language.cpp"
        "${PROJECT_SOURCE_DIR}/translations/zarnov_zh_CN.ts" "${PROJECT_SOURCE_DIR}/translations/zarnov_ja.ts"
        "${PROJECT_SOURCE_DIR}/data/help.zh_CN.txt" "${PROJECT_SOURCE_DIR}/data/help.ja.txt"
    COMMENT "Cutting the Chinese and Japanese characters from ${ZARNOV_CJK_FONT}"
    VERBATIM)
qt_add_resources(zarnov_app web_fonts PREFIX /webfonts BASE "${CMAKE_CURRENT_BINARY_DIR}/webfonts"
    FILES "${cjk_font}")

# A page: the program's .js and .wasm, the page that starts it, its icon, the run-time files, and
# a gzip copy beside each large file.
find_program(ZARNOV_GZIP gzip REQUIRED)
set(page_data_names "")
foreach(file IN LISTS ZARNOV_DATA_FILES)
    get_filename_component(name "${file}" NAME)
    list(APPEND page_data_names "\"${name}\"")
endforeach()
list(JOIN page_data_names ", " ZARNOV_PAGE_DATA_FILES)
set(page_icon "${CMAKE_CURRENT_BINARY_DIR}/pageicon/zarnov.png")
add_custom_command(OUTPUT "${page_icon}"
    COMMAND ${CMAKE_COMMAND} -E copy "${ZARNOV_ICON_DIR}/32.png" "${page_icon}"
    DEPENDS icons "${ZARNOV_ICON_DIR}/32.png"
    VERBATIM)
# One target makes it, so that pages made at once do not make it twice.
add_custom_target(page_icon DEPENDS "${page_icon}")
function(zarnov_add_page target program folder)
    set(ZARNOV_PAGE_PROGRAM ${program})
    set(page "${CMAKE_CURRENT_BINARY_DIR}/pagesources/${target}/index.html")
    configure_file("${PROJECT_SOURCE_DIR}/web/index.html" "${page}" @ONLY)
    add_custom_target(${target} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${folder} -DGZIP=${ZARNOV_GZIP}
            "-DFILES=$<TARGET_FILE_DIR:${program}>/${program}.js;$<TARGET_FILE_DIR:${program}>/${program}.wasm;${page};${page_icon};${ZARNOV_DATA_FILES}"
            -P "${PROJECT_SOURCE_DIR}/cmake/webpage.cmake"
        DEPENDS ${program} "${PROJECT_SOURCE_DIR}/cmake/webpage.cmake" "${page}" "${page_icon}"
        COMMENT "Laying out the page in ${folder}"
        VERBATIM)
    add_dependencies(${target} page_icon)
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
