# Puts beside a mingw-w64 built program what it loads: Qt's DLLs and the compiler's runtime that
# the programs in its folder import (and their imports in turn), Qt's plugins, and Qt's Chinese
# catalogues. It stands in for windeployqt, which a cross-built Qt lacks.
#   cmake -DQT_PREFIX=... -DOBJDUMP=... -DLIBRARY_DIRS=dir|dir -P MingwDeploy.cmake PROGRAM.exe
cmake_minimum_required(VERSION 3.25)
math(EXPR last "${CMAKE_ARGC} - 1")
set(program "${CMAKE_ARGV${last}}")
get_filename_component(target_dir "${program}" DIRECTORY)
string(REPLACE "|" ";" LIBRARY_DIRS "${LIBRARY_DIRS}")
if(NOT EXISTS "${program}" OR NOT IS_DIRECTORY "${QT_PREFIX}/plugins")
    message(FATAL_ERROR "MingwDeploy: no program ${program} or no Qt at ${QT_PREFIX}")
endif()

# The plugins the program loads at run time: the window system, the style, the pictures, TLS
# (Schannel) and the video back end.
foreach(plugin platforms/qwindows styles/qwindowsvistastyle imageformats/qgif imageformats/qico
        imageformats/qjpeg tls/qschannelbackend tls/qcertonlybackend multimedia/windowsmediaplugin)
    get_filename_component(folder "${plugin}" DIRECTORY)
    file(COPY "${QT_PREFIX}/plugins/${plugin}.dll" DESTINATION "${target_dir}/${folder}")
endforeach()
file(GLOB catalogues "${QT_PREFIX}/translations/*_zh_CN.qm")
file(COPY ${catalogues} DESTINATION "${target_dir}/translations")

# Every DLL a PE file imports that lies in Qt's or the compiler's folders, followed to the end;
# the others are the system's own.
file(GLOB_RECURSE pending "${target_dir}/*.exe" "${target_dir}/*.dll")
set(seen "")
while(pending)
    list(POP_FRONT pending file)
    execute_process(COMMAND "${OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        if(key IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${key}")
        foreach(dir "${QT_PREFIX}/bin" ${LIBRARY_DIRS})
            if(EXISTS "${dir}/${name}")
                file(COPY "${dir}/${name}" DESTINATION "${target_dir}")
                list(APPEND pending "${target_dir}/${name}")
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
