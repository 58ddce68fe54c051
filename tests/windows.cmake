# SPDX-License-Identifier: MIT
# Every Windows test runs under Wine: tests/wine/run.sh is the cross-compiling emulator that
# ctest puts before each test program. The suite shares one prepared Wine prefix, one wineserver
# kept running and one private X server (wine/suite.sh, as the fixture around every test).
set(ZARNOV_WINE_STATE "${PROJECT_BINARY_DIR}/wine")
add_executable(qtenv wine/qtenv.cpp)
# Linked whole, so that it starts before WINEPATH matters.
target_link_options(qtenv PRIVATE -municode -static)
set_target_properties(qtenv PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
set(CMAKE_CROSSCOMPILING_EMULATOR
    sh "${CMAKE_CURRENT_SOURCE_DIR}/wine/run.sh" "${ZARNOV_WINE_STATE}"
    "${CMAKE_CURRENT_BINARY_DIR}/qtenv.exe")


# Qt's offscreen platform on Windows reads the fonts of one folder: the program's own fonts, the
# ones it depends on on Linux too, so that the layout checks measure the same text.
file(MAKE_DIRECTORY "${ZARNOV_WINE_STATE}/fonts")
foreach(font IN LISTS ZARNOV_FONT_FILES)
    file(COPY "${font}" DESTINATION "${ZARNOV_WINE_STATE}/fonts")
endforeach()

add_test(NAME windows_suite_start COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/wine/suite.sh" start
    "${ZARNOV_WINE_STATE}" "${ZARNOV_WINE_PATH}")
set_tests_properties(windows_suite_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
add_test(NAME windows_suite_stop COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/wine/suite.sh" stop
    "${ZARNOV_WINE_STATE}")
set_tests_properties(windows_suite_stop PROPERTIES FIXTURES_CLEANUP wine)
