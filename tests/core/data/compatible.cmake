# compatible: the second reader for draw files in other common shapes
vardelo_add_test(test_compatible_csv
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CompatibleCsvTest.cpp
    LIBS vardelo_core
)
