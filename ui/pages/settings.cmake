# The settings and data page: its sections and the pieces they share.
target_sources(vardelo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SettingsPage.h ${CMAKE_CURRENT_LIST_DIR}/SettingsPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsPageAudits.h ${CMAKE_CURRENT_LIST_DIR}/SettingsPageAudits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsPageBackup.h ${CMAKE_CURRENT_LIST_DIR}/SettingsPageBackup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsPageImport.h ${CMAKE_CURRENT_LIST_DIR}/SettingsPageImport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsPageParts.h ${CMAKE_CURRENT_LIST_DIR}/SettingsPageParts.cpp
)
