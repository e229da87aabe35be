# http
vardelo_add_test(test_http
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/HttpClientTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsTestServer.h
        ${CMAKE_SOURCE_DIR}/tests/support/HttpsTestServer.cpp
    LIBS vardelo_shell Qt6::Network
)
