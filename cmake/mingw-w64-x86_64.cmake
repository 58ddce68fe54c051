# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, posix threads (Qt needs
# std::thread). Used both for building Qt itself and for building Zarnov against it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZARNOV_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZARNOV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZARNOV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZARNOV_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${ZARNOV_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZARNOV_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers for the target only; programs (moc, rcc, lrelease) come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZARNOV_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows, built by scripts/windows-qt.sh, is found under its prefix; its tools (moc, rcc,
# uic, lrelease) are the host's, from the host's Qt of the same version.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZARNOV_WINDOWS_QT)
if(NOT ZARNOV_WINDOWS_QT AND NOT "$ENV{ZARNOV_WINDOWS_QT}" STREQUAL "")
    set(ZARNOV_WINDOWS_QT "$ENV{ZARNOV_WINDOWS_QT}" CACHE PATH "Qt for Windows" FORCE)
endif()
if(ZARNOV_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH "${ZARNOV_WINDOWS_QT}")
    list(APPEND CMAKE_PREFIX_PATH "${ZARNOV_WINDOWS_QT}")
endif()
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools serve the cross build")
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
    # Debian keeps the host's CMake packages in a folder named by its multiarch triplet.
    file(GLOB _zarnov_host_info "${QT_HOST_PATH}/lib/*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake"
        "${QT_HOST_PATH}/lib/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake")
    if(_zarnov_host_info)
        list(GET _zarnov_host_info 0 _zarnov_host_info)
        get_filename_component(_zarnov_host_info "${_zarnov_host_info}" DIRECTORY)
        get_filename_component(_zarnov_host_info "${_zarnov_host_info}" DIRECTORY)
        set(QT_HOST_PATH_CMAKE_DIR "${_zarnov_host_info}" CACHE PATH "The host's Qt CMake packages")
    endif()
endif()
