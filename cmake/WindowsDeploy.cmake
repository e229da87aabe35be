# windeployqt puts Qt's libraries and plugins beside vardelo.exe after every build, so that the
# program starts from the build folder; the installer runs it again on the installed copy.
find_program(VARDELO_WINDEPLOYQT windeployqt
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "$ENV{QTDIR}/bin" REQUIRED)
# Windows 10 has its own Direct3D shader compiler, and the painting needs no software OpenGL.
# The Visual C++ runtime DLLs come from InstallRequiredSystemLibraries (WindowsInstaller.cmake),
# not as a copy of Microsoft's redistributable installer.
set(VARDELO_WINDEPLOYQT_OPTIONS --no-system-d3d-compiler --no-opengl-sw --no-compiler-runtime
    CACHE INTERNAL "")
add_custom_command(TARGET vardelo POST_BUILD
    COMMAND "${VARDELO_WINDEPLOYQT}" ${VARDELO_WINDEPLOYQT_OPTIONS} "$<TARGET_FILE:vardelo>"
    COMMENT "windeployqt: Qt libraries and plugins beside vardelo.exe"
    VERBATIM)
