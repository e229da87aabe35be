# sync: response validation, paged fetch and the whole synchronisation against a loopback HTTPS
# server and a real database file
vardelo_add_test(test_sync
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/OfficialPageTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/OfficialSyncTest.cpp
    LIBS vardelo_test_https vardelo_shell vardelo_core
)
