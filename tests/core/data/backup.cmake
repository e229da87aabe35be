# backup: the backup file, its validation and the restore against a real database file
vardelo_add_test(test_backup
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StoreFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/InterceptedConnection.h
        ${CMAKE_CURRENT_LIST_DIR}/BackupTest.cpp
    LIBS vardelo_shell vardelo_core
)
