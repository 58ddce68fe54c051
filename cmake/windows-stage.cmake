# SPDX-License-Identifier: MIT
# Puts together the one folder that the zip, the installer and the MSI all hold: the program
# folder's files named in its manifest, the read-me and the licences, the texts with Windows line
# ends. Made afresh each time, so that nothing an older build left behind comes along. The
# run-time files come from the sources, so that an edited help text reaches the packages.
# LIST gets the files, one relative path a line, for the checks.
# cmake -DFOLDER= -DMANIFEST= -DSTAGE= -DDATA_FILES=A|B -DTEXTS=NAME=FILE|... -DLIST=
#       -P windows-stage.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" DATA_FILES "${DATA_FILES}")
string(REPLACE "|" ";" TEXTS "${TEXTS}")

file(REMOVE_RECURSE "${STAGE}")
file(STRINGS "${MANIFEST}" paths)
if(NOT paths)
    message(FATAL_ERROR "${MANIFEST} names no file")
endif()
foreach(path IN LISTS paths)
    get_filename_component(name "${path}" NAME)
    get_filename_component(dir "${path}" DIRECTORY)
    set(source "${FOLDER}/${path}")
    foreach(data IN LISTS DATA_FILES)
        get_filename_component(data_name "${data}" NAME)
        if(data_name STREQUAL path)
            set(source "${data}")
        endif()
    endforeach()
    file(MAKE_DIRECTORY "${STAGE}/${dir}")
    file(COPY_FILE "${source}" "${STAGE}/${path}")
endforeach()

foreach(text IN LISTS TEXTS)
    string(REGEX REPLACE "=.*" "" path "${text}")
    string(REGEX REPLACE "^[^=]*=" "" source "${text}")
    file(READ "${source}" content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\n" "\r\n" content "${content}")
    file(WRITE "${STAGE}/${path}" "${content}")
endforeach()

file(GLOB_RECURSE files RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)
list(JOIN files "\n" files)
file(WRITE "${LIST}" "${files}\n")
