# store: CSV format, snapshot and local store against a real database file
vardelo_add_test(test_store
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StoreFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/StoreTest.cpp
    LIBS vardelo_shell vardelo_core
)
