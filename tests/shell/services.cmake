# services: data directory, database connection and migrations, worker thread, resources
vardelo_add_test(test_services
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DataDirectoryTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DatabaseTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DatabaseWorkerTest.cpp
    LIBS vardelo_shell vardelo_core
)
