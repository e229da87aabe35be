# store: CSV format, snapshot, local store and the embedded draw data
target_sources(vardelo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SqlConnection.h
    ${CMAKE_CURRENT_LIST_DIR}/Transaction.h
    ${CMAKE_CURRENT_LIST_DIR}/DataResources.h ${CMAKE_CURRENT_LIST_DIR}/DataResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PackedDraws.h ${CMAKE_CURRENT_LIST_DIR}/PackedDraws.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CsvCells.h ${CMAKE_CURRENT_LIST_DIR}/CsvCells.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CsvRowResults.h ${CMAKE_CURRENT_LIST_DIR}/CsvRowResults.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawCsv.h ${CMAKE_CURRENT_LIST_DIR}/DrawCsv.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Snapshot.h ${CMAKE_CURRENT_LIST_DIR}/Snapshot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoreRecords.h
    ${CMAKE_CURRENT_LIST_DIR}/Store.h ${CMAKE_CURRENT_LIST_DIR}/Store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoreJson.h ${CMAKE_CURRENT_LIST_DIR}/StoreJson.cpp
    ${CMAKE_SOURCE_DIR}/resources/data.qrc
)
