# services: data directory, database connection, migrations, worker thread, resources, files
target_sources(vardelo_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DataDirectory.h ${CMAKE_CURRENT_LIST_DIR}/DataDirectory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Migration.h ${CMAKE_CURRENT_LIST_DIR}/Migration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Database.h ${CMAKE_CURRENT_LIST_DIR}/Database.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DatabaseWorker.h ${CMAKE_CURRENT_LIST_DIR}/DatabaseWorker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Resources.h ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileSaving.h ${CMAKE_CURRENT_LIST_DIR}/FileSaving.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserFile.h ${CMAKE_CURRENT_LIST_DIR}/UserFile.cpp
)
if(WIN32)
    # SHGetKnownFolderPath and CoTaskMemFree for the roaming application-data folder
    target_link_libraries(vardelo_shell PRIVATE shell32 ole32)
endif()

# Services that need the GUI (browser launcher, message box, file dialog), kept apart so that
# vardelo_shell, and with it vardelo-cli, stays free of widgets.
add_library(vardelo_shell_gui STATIC
    ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.h ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Dialogs.h ${CMAKE_CURRENT_LIST_DIR}/Dialogs.cpp
)
target_link_libraries(vardelo_shell_gui PUBLIC vardelo_shell Qt6::Gui Qt6::Widgets)
