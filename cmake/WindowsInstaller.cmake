# The Windows installer (NSIS): vardelo.exe and vardelo-cli.exe with the Qt libraries and plugins
# the deploy step gathers (WindowsDeploy.cmake) and the compiler's runtime, a Start-menu and a
# desktop shortcut, an entry in the installed apps, and an uninstaller that removes exactly the
# installed files and shortcuts.
# The user's data folder, %APPDATA%\com.local.vardelo, is never the installer's: it stays.

# Qt beside the installed program, gathered again from the installed copy.
list(TRANSFORM VARDELO_DEPLOY PREPEND "\"" OUTPUT_VARIABLE deploy_command)
list(TRANSFORM deploy_command APPEND "\"")
list(JOIN deploy_command " " deploy_command)
install(CODE "execute_process(COMMAND ${deploy_command}
    \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vardelo>\"
    COMMAND_ERROR_IS_FATAL ANY)")
set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${CMAKE_INSTALL_BINDIR})
include(InstallRequiredSystemLibraries)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME "vardelo-${PROJECT_VERSION}-win64")
# The installer lands in the build folder, wherever cpack is started from.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# C:\Program Files\vardelo (the 64-bit Program Files folder).
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vardelo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY com.local.vardelo)
set(CPACK_NSIS_PACKAGE_NAME "青岚大乐透助手")
set(CPACK_NSIS_DISPLAY_NAME "青岚大乐透助手 ${PROJECT_VERSION}")
# Chinese names and texts need a Unicode installer.
set(CPACK_NSIS_DEFINES "Unicode true")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_MUI_ICON ${CMAKE_SOURCE_DIR}/resources/media/icons/vardelo.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_SOURCE_DIR}/resources/media/icons/vardelo.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\vardelo.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${VARDELO_WEBSITE_URL}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# No licence has been published: no page showing CPack's placeholder licence text.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
# The Start-menu shortcut; the desktop one is made and removed here, without asking.
set(CPACK_PACKAGE_EXECUTABLES vardelo "青岚大乐透助手")
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "  CreateShortCut '$DESKTOP\\\\青岚大乐透助手.lnk' '$INSTDIR\\\\${CMAKE_INSTALL_BINDIR}\\\\vardelo.exe'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete '$DESKTOP\\\\青岚大乐透助手.lnk'")
