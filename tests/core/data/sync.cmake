# sync: response validation, paged fetch and the whole synchronisation against a loopback HTTPS
# server and a real database file
vardelo_add_test(test_sync
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/OfficialPageTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/OfficialSyncTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsTestServer.h
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsTestServer.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsOfficialPages.h
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsOfficialPages.cpp
    LIBS vardelo_shell vardelo_core Qt6::Network
)
