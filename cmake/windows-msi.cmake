# SPDX-License-Identifier: MIT
# Makes the MSI of the folder STAGE with wixl: writes the list of its files as WiX components into
# WORK/files.wxs (wixl takes no wildcards), builds OUTPUT from packaging/windows/zarnov.wxs, and
# then reads back with msiinfo what was built: wixl skips what it does not know with no more
# than a warning, so a file, the shortcut's working folder or the upgrade could go missing
# unseen.
# cmake -DWIXL= -DMSIINFO= -DSCRIPT= -DSTAGE= -DWORK= -DOUTPUT= -DVERSION= -DICON=
#       -P windows-msi.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${WORK}")

file(READ "${SCRIPT}" script)
if(NOT script MATCHES "UpgradeCode=\"([0-9A-F-]+)\"")
    message(FATAL_ERROR "${SCRIPT} has no upgrade code")
endif()
set(upgrade_code "${CMAKE_MATCH_1}")
# One product code for each version, the same each time that version is built; one component
# code for each file, the same in every version, as Windows Installer wants them.
string(UUID product_code NAMESPACE "${upgrade_code}" NAME "product ${VERSION}" TYPE SHA1 UPPER)

include("${CMAKE_CURRENT_LIST_DIR}/windows-stagefiles.cmake")
stage_files_and_folders("${STAGE}" files dirs)

function(wix_id prefix text out)
    string(MD5 hash "${text}")
    string(SUBSTRING "${hash}" 0 20 hash)
    set(${out} "${prefix}${hash}" PARENT_SCOPE)
endfunction()

# The id of a folder of the stage; the stage itself is the install folder.
function(wix_dir_id dir out)
    if(dir)
        wix_id(d "${dir}" id)
    else()
        set(id INSTALLDIR)
    endif()
    set(${out} "${id}" PARENT_SCOPE)
endfunction()

# The folders, each inside its parent, then the components of each folder's files.
set(xml "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
string(APPEND xml "<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n  <Fragment>\n")
foreach(dir IN LISTS dirs)
    get_filename_component(parent "${dir}" DIRECTORY)
    get_filename_component(name "${dir}" NAME)
    wix_dir_id("${parent}" parent_id)
    wix_id(d "${dir}" id)
    string(APPEND xml "    <DirectoryRef Id=\"${parent_id}\">"
        "<Directory Id=\"${id}\" Name=\"${name}\"/></DirectoryRef>\n")
endforeach()
set(refs "")
foreach(path IN LISTS files)
    get_filename_component(dir "${path}" DIRECTORY)
    get_filename_component(name "${path}" NAME)
    wix_dir_id("${dir}" dir_id)
    wix_id(c "${path}" component)
    wix_id(f "${path}" file_id)
    string(UUID guid NAMESPACE "${upgrade_code}" NAME "file ${path}" TYPE SHA1 UPPER)
    string(APPEND xml "    <DirectoryRef Id=\"${dir_id}\">"
        "<Component Id=\"${component}\" Guid=\"${guid}\" Win64=\"yes\">"
        "<File Id=\"${file_id}\" Name=\"${name}\" KeyPath=\"yes\" "
        "Source=\"$(var.SourceDir)/${path}\"/></Component></DirectoryRef>\n")
    string(APPEND refs "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
string(APPEND xml "  </Fragment>\n  <Fragment>\n    <ComponentGroup Id=\"ProgramFiles\">\n"
    "${refs}    </ComponentGroup>\n  </Fragment>\n</Wix>\n")
file(WRITE "${WORK}/files.wxs" "${xml}")

# wixl finds files only by paths relative to the folder it runs in.
file(COPY_FILE "${SCRIPT}" "${WORK}/zarnov.wxs")
file(COPY_FILE "${ICON}" "${WORK}/zarnov.ico")
file(RELATIVE_PATH source_dir "${WORK}" "${STAGE}")
file(REMOVE "${OUTPUT}")
execute_process(COMMAND "${WIXL}" -a x64 -o "${OUTPUT}" -D "Version=${VERSION}"
        -D "ProductCode=${product_code}" -D Icon=zarnov.ico -D "SourceDir=${source_dir}"
        zarnov.wxs files.wxs
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT EXISTS "${OUTPUT}")
    message(FATAL_ERROR "wixl could not make ${OUTPUT}:\n${warnings}")
endif()
if(warnings)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "wixl warned, so it may have left something out of ${OUTPUT}:\n${warnings}")
endif()

# What the MSI must hold, read back from its tables.
function(table name out)
    execute_process(COMMAND "${MSIINFO}" export "${OUTPUT}" ${name}
        OUTPUT_VARIABLE rows RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${OUTPUT} has no ${name} table")
    endif()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()
function(expect what rows pattern)
    if(NOT rows MATCHES "${pattern}")
        file(REMOVE "${OUTPUT}")
        message(FATAL_ERROR "${OUTPUT} lacks ${what}:\n${rows}")
    endif()
endfunction()

table(File file_rows)
list(LENGTH files expected)
string(REGEX MATCHALL "\nf[0-9a-f]+\t" rows "${file_rows}")
list(LENGTH rows count)
if(NOT count EQUAL expected)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${OUTPUT} holds ${count} files, not the ${expected} of ${STAGE}")
endif()
table(Component components)
string(REGEX MATCHALL "\t(256|260)\t" wide "${components}")
list(LENGTH wide count)
math(EXPR expected "${expected} + 1")
if(NOT count EQUAL expected)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "of the ${expected} components of ${OUTPUT} only ${count} are 64-bit")
endif()
table(Shortcut shortcuts)
expect("the Start-menu entry in the program's folder" "${shortcuts}"
    "\nStartMenuShortcut\tProgramMenuFolder\tZarnov\tStartMenuEntry\t\\[INSTALLDIR\\]zarnov.exe\t\t[^\t]*\t\tzarnov.ico\t[^\t]*\t[^\t]*\tINSTALLDIR\t")
table(Upgrade upgrades)
expect("the upgrade of an older version" "${upgrades}"
    "\n{${upgrade_code}}\t\t${VERSION}\t[^\n]*\tWIX_UPGRADE_DETECTED")
expect("the refusal of a newer version" "${upgrades}"
    "\n{${upgrade_code}}\t${VERSION}\t\t[^\n]*\tWIX_DOWNGRADE_DETECTED")
table(InstallExecuteSequence sequence)
foreach(action FindRelatedProducts RemoveExistingProducts InstallFiles CreateShortcuts
        WriteRegistryValues RemoveFiles RemoveShortcuts RemoveRegistryValues)
    expect("the action ${action}" "${sequence}" "\n${action}\t")
endforeach()
table(Property properties)
expect("the install for all users" "${properties}" "\nALLUSERS\t1\r?\n")
expect("the product code of ${VERSION}" "${properties}" "\nProductCode\t{${product_code}}\r?\n")
expect("its icon in Apps & features" "${properties}" "\nARPPRODUCTICON\tzarnov.ico\r?\n")
