# SPDX-License-Identifier: MIT
# Lays out the page's folder: the given files, each large one with a gzip copy beside it that a
# server can send as it is. Pictures are compressed already and go as they are.
#   cmake -DPAGE_DIR=... -DGZIP=... -DFILES=a;b;c -P webpage.cmake
file(REMOVE_RECURSE "${PAGE_DIR}")
file(MAKE_DIRECTORY "${PAGE_DIR}")
foreach(file IN LISTS FILES)
    get_filename_component(name "${file}" NAME)
    file(COPY_FILE "${file}" "${PAGE_DIR}/${name}")
    file(SIZE "${file}" size)
    if(size GREATER_EQUAL 1024 AND NOT name MATCHES "\\.(jpg|png)$")
        # -n: no name or time stamp, so that the same page gives the same bytes.
        execute_process(COMMAND "${GZIP}" -9 -n -k "${PAGE_DIR}/${name}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "gzip failed on ${PAGE_DIR}/${name}")
        endif()
    endif()
endforeach()
