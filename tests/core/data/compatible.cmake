# compatible: the second reader for draw files in other common shapes
vardelo_add_test(test_compatible_csv
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/CompatibleCsvTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/CompatibleCsvEquivalenceTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/RandomChoices.h
        ${CMAKE_SOURCE_DIR}/tests/support/ReferenceDrawCsv.h
        ${CMAKE_SOURCE_DIR}/tests/support/ReferenceDrawCsv.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/ReferenceCompatibleDrawCsv.h
        ${CMAKE_SOURCE_DIR}/tests/support/ReferenceCompatibleDrawCsv.cpp
    LIBS vardelo_core
)
