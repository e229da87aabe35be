# http: the HTTPS client and the synchronisation service against a loopback HTTPS server
vardelo_add_test(test_http
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/HttpClientTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HttpSyncServiceTest.cpp
    LIBS vardelo_test_https vardelo_shell
)
