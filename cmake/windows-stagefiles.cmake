# SPDX-License-Identifier: MIT
# The files of a package's folder, for the scripts that make the installer and the MSI.

# The files of STAGE, relative to it and sorted, and every folder that holds them, each once and
# sorted, so that a folder comes before the folders inside it.
function(stage_files_and_folders stage files_out folders_out)
    file(GLOB_RECURSE files RELATIVE "${stage}" "${stage}/*")
    list(SORT files)
    if(NOT files)
        message(FATAL_ERROR "${stage} holds no files")
    endif()
    set(folders "")
    foreach(path IN LISTS files)
        get_filename_component(dir "${path}" DIRECTORY)
        while(dir)
            list(APPEND folders "${dir}")
            get_filename_component(dir "${dir}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(SORT folders)
    set(${files_out} "${files}" PARENT_SCOPE)
    set(${folders_out} "${folders}" PARENT_SCOPE)
endfunction()
