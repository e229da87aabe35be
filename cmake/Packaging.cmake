# Installation and packages: from the same install rules `cpack` makes the Debian package on
# Linux and the NSIS installer on Windows.
include(GNUInstallDirs)

set(VARDELO_PACKAGE_MAINTAINER "local <packages@example.com>" CACHE STRING
    "Maintainer field of the Debian package")
# The date of this version, in the metadata's and the changelog's forms.
set(VARDELO_RELEASE_DATE "2026-12-20")
set(VARDELO_RELEASE_DATE_RFC2822 "Sun, 20 Dec 2026 12:00:00 +0000")
set(VARDELO_DESCRIPTION "青岚大乐透本地数据分析与辅助选号工具")

install(TARGETS vardelo vardelo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The libraries come from the system; the installed binaries search no folder of their own.
set_target_properties(vardelo vardelo-cli PROPERTIES INSTALL_RPATH "")

set(CPACK_PACKAGE_NAME vardelo)
set(CPACK_PACKAGE_VENDOR local)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Super Lotto draw history, statistics and ticket checking")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VARDELO_WEBSITE_URL}")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_SOURCE_GENERATOR "")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
elseif(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
endif()

include(CPack)
