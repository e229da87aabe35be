# What vardelo.exe loads goes beside it: VARDELO_DEPLOY is the command, to be given the program's
# path last. The installer runs it on the installed copy (WindowsInstaller.cmake).
if(MINGW)
    # Cross-built with mingw-w64 (./dev windows): that Qt has no windeployqt. A script follows the
    # programs' imports instead; the build folder's programs find Qt through PATH. The compiler's
    # runtime DLLs are where the compiler finds them (GCC's own, and libwinpthread).
    set(library_dirs "")
    foreach(dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
            OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        get_filename_component(found "${found}" DIRECTORY)
        list(APPEND library_dirs "${found}")
    endforeach()
    list(JOIN library_dirs "|" library_dirs)
    set(VARDELO_DEPLOY "${CMAKE_COMMAND}" "-DQT_PREFIX=${QT6_INSTALL_PREFIX}"
        "-DOBJDUMP=${CMAKE_OBJDUMP}" "-DLIBRARY_DIRS=${library_dirs}"
        -P "${CMAKE_SOURCE_DIR}/cmake/MingwDeploy.cmake" CACHE INTERNAL "")
    return()
endif()

# windeployqt puts Qt's libraries and plugins beside vardelo.exe after every build, so that the
# program starts from the build folder.
find_program(VARDELO_WINDEPLOYQT windeployqt
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "$ENV{QTDIR}/bin" REQUIRED)
# Windows 10 has its own Direct3D shader compiler, and the painting needs no software OpenGL.
# The Visual C++ runtime DLLs come from InstallRequiredSystemLibraries (WindowsInstaller.cmake),
# not as a copy of Microsoft's redistributable installer.
set(VARDELO_DEPLOY "${VARDELO_WINDEPLOYQT}" --no-system-d3d-compiler --no-opengl-sw
    --no-compiler-runtime CACHE INTERNAL "")
add_custom_command(TARGET vardelo POST_BUILD
    COMMAND ${VARDELO_DEPLOY} "$<TARGET_FILE:vardelo>"
    COMMENT "windeployqt: Qt libraries and plugins beside vardelo.exe"
    VERBATIM)
