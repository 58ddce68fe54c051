# SPDX-License-Identifier: MIT
# Fills the Windows program folder beside PROGRAM: the plugins it loads, every DLL they and the
# program import that is not Windows' own (followed from the import tables, recursively), qt.conf
# and Qt's own catalogues for the program's languages.
# Everything copied is stripped of its symbols: a third of the size.
# MANIFEST gets the folder's files, one relative path a line: the program, the run-time files
# (DATA, copied beside it before) and what this script put there. The packages hold these and
# nothing else, whatever an older build left in the folder.
# cmake -DPROGRAM= -DFOLDER= -DQT_PREFIX= -DDLL_DIRS=A|B -DOBJDUMP= -DSTRIP= -DQT_TRANSLATIONS=
#       -DLANGUAGES=de|fr -DDATA=help.txt|... -DMANIFEST= -P windows-folder.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" DLL_DIRS "${DLL_DIRS}")
string(REPLACE "|" ";" LANGUAGES "${LANGUAGES}")
string(REPLACE "|" ";" DATA "${DATA}")
get_filename_component(program_name "${PROGRAM}" NAME)
set(manifest "${program_name}" ${DATA})

function(copy_stripped file destination)
    get_filename_component(name "${file}" NAME)
    file(MAKE_DIRECTORY "${destination}")
    execute_process(COMMAND "${STRIP}" --strip-unneeded -o "${destination}/${name}" "${file}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${STRIP} could not copy ${file}")
    endif()
    file(RELATIVE_PATH path "${FOLDER}" "${destination}/${name}")
    set(manifest ${manifest} "${path}" PARENT_SCOPE)
endfunction()
# The style plugin gives the program the look of Windows 10 and 11.
set(plugins platforms/qwindows.dll imageformats/qjpeg.dll styles/qmodernwindowsstyle.dll)

set(pending "${PROGRAM}")
foreach(plugin IN LISTS plugins)
    get_filename_component(subfolder "${plugin}" DIRECTORY)
    copy_stripped("${QT_PREFIX}/plugins/${plugin}" "${FOLDER}/plugins/${subfolder}")
    list(APPEND pending "${FOLDER}/plugins/${plugin}")
endforeach()

set(seen "")
while(pending)
    list(POP_FRONT pending file)
    execute_process(COMMAND "${OBJDUMP}" -p "${file}" OUTPUT_VARIABLE imports RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${imports}")
    foreach(entry IN LISTS names)
        string(REPLACE "DLL Name: " "" name "${entry}")
        string(TOLOWER "${name}" key)
        if(key IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${key}")
        foreach(dir IN LISTS DLL_DIRS)
            if(EXISTS "${dir}/${name}")
                copy_stripped("${dir}/${name}" "${FOLDER}")
                list(APPEND pending "${dir}/${name}")
                break()
            endif()
        endforeach()
        # Anything not found there is Windows' own (kernel32, user32, the C runtime...).
    endforeach()
endwhile()

# Without qt.conf Qt would look for its plugins one folder above the libraries, as in its own
# install tree.
file(WRITE "${FOLDER}/qt.conf" "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
list(APPEND manifest qt.conf)
foreach(language IN LISTS LANGUAGES)
    if(EXISTS "${QT_TRANSLATIONS}/qtbase_${language}.qm")
        file(COPY "${QT_TRANSLATIONS}/qtbase_${language}.qm" DESTINATION "${FOLDER}/translations")
        list(APPEND manifest "translations/qtbase_${language}.qm")
    endif()
endforeach()

list(SORT manifest)
list(JOIN manifest "\n" manifest)
file(WRITE "${MANIFEST}.new" "${manifest}\n")
# Left as it was when nothing changed, so that the packages are not made again.
file(COPY_FILE "${MANIFEST}.new" "${MANIFEST}" ONLY_IF_DIFFERENT)
file(REMOVE "${MANIFEST}.new")
