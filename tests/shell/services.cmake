# services: data directory, database connection and migrations, worker thread, resources, saving
vardelo_add_test(test_services
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DataDirectoryTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DatabaseTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DatabaseFileTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DatabaseWorkerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/FileSavingTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UserFileTest.cpp
    LIBS vardelo_shell vardelo_core
)

# URL opener and dialogs
vardelo_add_test(test_shell_gui GUI
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/UrlOpenerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DialogsTest.cpp
    LIBS vardelo_shell_gui
)
