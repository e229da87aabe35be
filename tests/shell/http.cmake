# http: the HTTPS client and the synchronisation service against a loopback HTTPS server
vardelo_add_test(test_http
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/HttpClientTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HttpSyncServiceTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsTestServer.h
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsTestServer.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsOfficialPages.h
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsOfficialPages.cpp
    LIBS vardelo_shell Qt6::Network
)
