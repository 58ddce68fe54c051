# SPDX-License-Identifier: MIT
# Makes the Windows installer of the folder STAGE with makensis: writes the lists that
# packaging/windows/zarnov.nsi includes (each file to install, each to remove, the languages of its
# pages) into WORK, then builds OUTPUT.
# COMPRESS=OFF stores the files uncompressed.
# cmake -DMAKENSIS= -DSCRIPT= -DSTAGE= -DWORK= -DOUTPUT= -DVERSION= -DICON= -DLANGUAGES=de|fr
#       [-DCOMPRESS=OFF] -P windows-nsis.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "|" ";" LANGUAGES "${LANGUAGES}")

# NSIS's name of each language the program may speak, by the translation file's language tag;
# the installer's pages come in the Windows display language where it is one of the program's.
set(nsis_languages
    af=Afrikaans sq=Albanian ar=Arabic hy=Armenian ast=Asturian eu=Basque be=Belarusian
    bs=Bosnian br=Breton bg=Bulgarian ca=Catalan co=Corsican hr=Croatian cs=Czech da=Danish
    nl=Dutch eo=Esperanto et=Estonian fa=Farsi fi=Finnish fr=French gl=Galician ka=Georgian
    de=German el=Greek he=Hebrew hi=Hindi hu=Hungarian is=Icelandic id=Indonesian ga=Irish
    it=Italian ja=Japanese ko=Korean ku=Kurdish lv=Latvian lt=Lithuanian lb=Luxembourgish
    mk=Macedonian ms=Malay mn=Mongolian nb=Norwegian no=Norwegian nn=NorwegianNynorsk ps=Pashto
    pl=Polish pt=Portuguese pt_PT=Portuguese pt_BR=PortugueseBR ro=Romanian ru=Russian
    gd=ScotsGaelic sr=Serbian sr_Latn=SerbianLatin zh=SimpChinese zh_CN=SimpChinese sk=Slovak
    sl=Slovenian es=Spanish sv=Swedish tt=Tatar th=Thai zh_TW=TradChinese zh_HK=TradChinese
    tr=Turkish uk=Ukrainian uz=Uzbek vi=Vietnamese cy=Welsh)
set(pages "")
foreach(language IN LISTS LANGUAGES)
    set(name "")
    foreach(entry IN LISTS nsis_languages)
        if(entry MATCHES "^${language}=(.*)$")
            set(name "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT name)
        # A tag with a region NSIS does not know falls back to its language alone.
        string(REGEX REPLACE "_.*" "" base "${language}")
        foreach(entry IN LISTS nsis_languages)
            if(entry MATCHES "^${base}=(.*)$")
                set(name "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endif()
    if(NOT name)
        message(FATAL_ERROR "NSIS has no pages in the language \"${language}\": add its NSIS name "
            "(a file in NSIS's \"Contrib/Language files\") to cmake/windows-nsis.cmake")
    endif()
    if(NOT "!insertmacro MUI_LANGUAGE \"${name}\"" IN_LIST pages)
        list(APPEND pages "!insertmacro MUI_LANGUAGE \"${name}\"")
    endif()
endforeach()
list(JOIN pages "\n" pages)
file(WRITE "${WORK}/languages.nsh" "${pages}\n")

# Each folder's files after the folder's SetOutPath; the removal deletes them one by one and then
# the folders, the deepest first, so that nothing a user added goes with them.
include("${CMAKE_CURRENT_LIST_DIR}/windows-stagefiles.cmake")
stage_files_and_folders("${STAGE}" files dirs)
set(install "")
set(uninstall "")
set(last_dir "-")
foreach(path IN LISTS files)
    get_filename_component(dir "${path}" DIRECTORY)
    string(REPLACE "/" "\\" windows_path "${path}")
    string(REPLACE "/" "\\" windows_dir "${dir}")
    if(NOT dir STREQUAL last_dir)
        if(dir)
            string(APPEND install "SetOutPath \"$INSTDIR\\${windows_dir}\"\n")
        else()
            string(APPEND install "SetOutPath \"$INSTDIR\"\n")
        endif()
        set(last_dir "${dir}")
    endif()
    string(APPEND install "File \"${STAGE}/${path}\"\n")
    string(APPEND uninstall "Delete \"$INSTDIR\\${windows_path}\"\n")
endforeach()
# Reverse order puts a folder's subfolders before it.
list(REVERSE dirs)
foreach(dir IN LISTS dirs)
    string(REPLACE "/" "\\" dir "${dir}")
    string(APPEND uninstall "RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
file(WRITE "${WORK}/install.nsh" "${install}")
file(WRITE "${WORK}/uninstall.nsh" "${uninstall}")

set(store "")
if(DEFINED COMPRESS AND NOT COMPRESS)
    set(store -DSTORE)
endif()
execute_process(COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 ${store} "-DVERSION=${VERSION}"
        "-DOUTFILE=${OUTPUT}" "-DICON=${ICON}" "-DGENERATED=${WORK}" "${SCRIPT}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "makensis could not make ${OUTPUT}")
endif()
