# SPDX-License-Identifier: MIT
# Lays out the page's folder from its files (tools/webpage/layout.py), the service worker among
# them, then writes a brotli and a gzip copy beside each large file (tools/webpage/compress.js).
#   cmake -DPAGE_DIR=... -DPYTHON=... -DNODE=... -DTOOLS=... -DWORKER=... -DPROGRAM=...
#         -DOPTIONAL=a,b -DFILES=a;b;c -DUNLISTED=file -P webpage.cmake
get_filename_component(unlisted "${UNLISTED}" NAME)
execute_process(COMMAND "${PYTHON}" "${TOOLS}/layout.py" "${PAGE_DIR}" "${WORKER}"
        --program "${PROGRAM}" --optional "${OPTIONAL}" --unlisted "${unlisted}"
        ${FILES} "${UNLISTED}"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "laying out the page in ${PAGE_DIR} failed")
endif()
execute_process(COMMAND "${NODE}" "${TOOLS}/compress.js" "${PAGE_DIR}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "compressing the page's files in ${PAGE_DIR} failed")
endif()
