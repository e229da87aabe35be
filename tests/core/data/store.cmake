# store: CSV format, snapshot and local store against a real database file
vardelo_add_test(test_store
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StoreFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/InterceptedConnection.h
        ${CMAKE_CURRENT_LIST_DIR}/StoreTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ConcurrentWritersTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/CsvTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PackedDrawsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SnapshotTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/CsvEquivalenceTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/RandomChoices.h
        ${CMAKE_SOURCE_DIR}/tests/support/ReferenceDrawCsv.h
        ${CMAKE_SOURCE_DIR}/tests/support/ReferenceDrawCsv.cpp
    LIBS vardelo_shell vardelo_core
)
target_compile_definitions(test_store PRIVATE VARDELO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# faults: every statement of import, synchronisation, reset and restore failed in turn
vardelo_add_test(test_faults
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StatementFault.h
        ${CMAKE_CURRENT_LIST_DIR}/InterceptedConnection.h
        ${CMAKE_CURRENT_LIST_DIR}/FaultInjectionTest.cpp
    LIBS vardelo_test_https vardelo_shell vardelo_core
)
